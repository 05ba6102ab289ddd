/*
 * Checks two sources of numbers: cycles of fixed order, whose position each object keeps for
 * itself, and random draws through static calls, which seed() restarts at a repeatable point.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "game/tools/utils/DataUtil.h"

using game::DataUtil;

TEST(DataUtil, EachObjectRunsItsOwnCyclesFromTheFirstValue) {
    DataUtil a, b;
    std::vector<int> threes, fives;
    for (int i = 0; i < 18; ++i) {
        threes.push_back(a.random3());
        if (i % 2 == 0) {
            // b draws half as often as a, yet must give a's values from the start: at i = 4 its
            // third draw equals threes[2].
            EXPECT_EQ(b.random3(), threes[size_t(i / 2)]);
        }
    }
    for (int i = 0; i < 13; ++i) fives.push_back(a.random5());
    // The nine values 0, 1, 0, 2, 0, 1, 2, 1, 2 come twice in 18 draws, so the second round must
    // repeat the first.
    EXPECT_EQ(threes, (std::vector<int>{0, 1, 0, 2, 0, 1, 2, 1, 2, 0, 1, 0, 2, 0, 1, 2, 1, 2}));
    EXPECT_EQ(fives, (std::vector<int>{0, 3, 1, 5, 4, 1, 2, 5, 3, 4, 0, 2, 0}));
}

TEST(DataUtil, RandomFromArrayPicksEveryElementAndNothingElse) {
    const std::vector<int> one{7};
    const std::vector<int> three{1, 2, 3};
    std::set<int> picked;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(DataUtil::randomFromArray(one), 7);
        picked.insert(DataUtil::randomFromArray(three));
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
    EXPECT_THROW(DataUtil::randomFromArray(std::vector<int>{}), std::invalid_argument);
}

TEST(DataUtil, ASeedStartsTheSamePicksAgain) {
    auto picks = [] {
        std::vector<double> drawn;
        for (int i = 0; i < 5; ++i) drawn.push_back(DataUtil::random());
        return drawn;
    };
    DataUtil::seed(7);
    const auto first = picks();
    DataUtil::seed(8);
    EXPECT_NE(picks(), first);
    DataUtil::seed(7);
    EXPECT_EQ(picks(), first);
}
