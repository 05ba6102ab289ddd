/*
 * Random numbers come from one process-wide Mersenne Twister, seeded from the system's random
 * device until `seed` restarts it. The two cycles draw nothing from it: they step through fixed
 * tables from a position kept per object.
 */
#include "game/tools/utils/DataUtil.h"

#include <iterator>
#include <random>

namespace game {

namespace {

// No value follows itself, not even across the wrap from the last 2 to the first 0.
constexpr int CYCLE_3[] = {0, 1, 0, 2, 0, 1, 2, 1, 2};
constexpr int CYCLE_5[] = {0, 3, 1, 5, 4, 1, 2, 5, 3, 4, 0, 2};

template <std::size_t N>
int next(const int (&cycle)[N], std::size_t& position) {
    int value = cycle[position];
    position = (position + 1) % N;
    return value;
}

std::mt19937& generator() {
    static std::mt19937 process{std::random_device{}()};
    return process;
}

}  // namespace

double DataUtil::random() { return std::uniform_real_distribution<double>(0, 1)(generator()); }

void DataUtil::seed(uint32_t value) { generator().seed(value); }

int DataUtil::random3() { return next(CYCLE_3, position3_); }

int DataUtil::random5() { return next(CYCLE_5, position5_); }

}  // namespace game
