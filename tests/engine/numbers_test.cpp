/*
 * Pins down how floats become integers and text, and that random draws stay within their range and
 * repeat with their seed.
 */
#include "engine/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/random.hpp"

namespace parapet {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSurviveNaN) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(TruncateToInt(NAN), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(INFINITY), std::numeric_limits<int>::min());
}

TEST(Numbers, BecomeTextWithSevenDigits) {
    EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(ToText(1.f / 3), "0.3333333");
    EXPECT_EQ(ToText(2.f), "2");
    EXPECT_EQ(ToText(-0.f), "0");
}

TEST(Random, KeepsToItsRangesAndRepeatsWithItsSeed) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The integer range leaves out its upper bound: 2 to 5 yields 2, 3 and 4, while 7 to 7
        // still yields 7. With 200 draws, missing one of the three is all but impossible.
        seen.insert(Random::Range(2, 5));
        const float reversed = Random::Range(1.f, -1.f);
        EXPECT_TRUE(reversed >= -1 && reversed <= 1);
    }
    EXPECT_EQ(seen, (std::set{2, 3, 4}));
    EXPECT_EQ(Random::Range(7, 7), 7);

    Random::Seed(3);
    const float first = Random::Range(0.f, 1.f);
    Random::Seed(3);
    EXPECT_EQ(Random::Range(0.f, 1.f), first);
}

}  // namespace
}  // namespace parapet
