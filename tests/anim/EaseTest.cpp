/*
 * Compares the easing curves with a table of known values inside the range, then checks both ends
 * and the clamping beyond them. Both tests walk the same table, so a row added there is covered by
 * the two of them.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/Ease.h"

namespace engine::anim {
namespace {

struct Row {
    Ease curve;
    std::array<double, 3> at;  // values at 0.2, 0.5, 0.7
};

// Reference values from the closed forms of each curve.
constexpr Row TABLE[] = {
    {Ease::Linear, {0.200000000, 0.500000000, 0.700000000}},
    {Ease::QuadIn, {0.040000000, 0.250000000, 0.490000000}},
    {Ease::QuadOut, {0.360000000, 0.750000000, 0.910000000}},
    {Ease::QuadInOut, {0.080000000, 0.500000000, 0.820000000}},
    {Ease::CubicIn, {0.008000000, 0.125000000, 0.343000000}},
    {Ease::CubicOut, {0.488000000, 0.875000000, 0.973000000}},
    {Ease::CubicInOut, {0.032000000, 0.500000000, 0.892000000}},
    {Ease::BackIn, {-0.046450560, -0.087697500, 0.092867740}},
    {Ease::BackOut, {0.705802240, 1.087697500, 1.080199540}},
    {Ease::BackInOut, {-0.092555656, 0.500000000, 1.078833484}},
    {Ease::BounceIn, {0.060000000, 0.234375000, 0.319375000}},
    {Ease::BounceOut, {0.302500000, 0.765625000, 0.930625000}},
    {Ease::BounceInOut, {0.113750000, 0.500000000, 0.955000000}},
    {Ease::CircIn, {0.020204103, 0.133974596, 0.285857157}},
    {Ease::CircOut, {0.600000000, 0.866025404, 0.953939201}},
    {Ease::CircInOut, {0.041742431, 0.500000000, 0.900000000}},
    {Ease::ElasticIn, {-0.001953125, -0.015625000, 0.125000000}},
    {Ease::ElasticOut, {1.125000000, 1.015625000, 1.003906250}},
    {Ease::ElasticInOut, {-0.003906250, 0.500000000, 0.976061111}},
};

TEST(Ease, EveryCurveMatchesItsTable) {
    constexpr double PROGRESS[] = {0.2, 0.5, 0.7};
    for (const Row& row : TABLE)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ease(row.curve, PROGRESS[i]), row.at[i], 1e-8)
                << "curve " << static_cast<int>(row.curve) << " at " << PROGRESS[i];
}

// The ends are compared exactly, without a tolerance. Clamping applies to progress and not to the
// result: BackOut may give 1.0876975 at 0.5, yet progress 1.5 must give 1.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (const Row& row : TABLE) {
        EXPECT_EQ(ease(row.curve, 0), 0.0);
        EXPECT_EQ(ease(row.curve, 1), 1.0);
        EXPECT_EQ(ease(row.curve, -0.5), 0.0);
        EXPECT_EQ(ease(row.curve, 1.5), 1.0);
    }
}

}  // namespace
}  // namespace engine::anim
