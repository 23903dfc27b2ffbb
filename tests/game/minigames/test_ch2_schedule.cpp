// The mole game's fixed schedule and its head test.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/ch2/Ch2_Schedule.h"

namespace game {
namespace {

using Row = std::vector<std::pair<int, int>>;

// Turns the placements of one second into (mole, hole) pairs so that a whole second can be
// compared with a single ==. Vectors compare element by element, so the order in which the
// schedule lists its creatures counts too. A second without creatures gives an empty Row.
Row row(int second) {
    Row r;
    for (auto p : Ch2_Schedule::at(second)) r.emplace_back(p.mole, p.hole);
    return r;
}

TEST(Ch2Schedule, EvenSecondsPlaceTheirCreatures) {
    const std::pair<int, Row> cases[] = {
        {0, {{0, 3}, {0, 4}}},          {2, {{0, 1}, {1, 5}, {2, 7}}},  {10, {{3, 2}, {1, 4}}},
        {24, {{2, 2}, {2, 5}, {0, 7}}}, {28, {{0, 1}, {1, 3}, {1, 7}}},
    };
    for (const auto& [second, expected] : cases) EXPECT_EQ(row(second), expected) << "second " << second;
}

TEST(Ch2Schedule, NothingOnOddSecondsBeforeTheStartOrFromThirtyOn) {
    // 30, 32 and 40 are even, so they check the end of the schedule and not just the rule about
    // odd seconds; -1 checks the time before the start.
    for (int s : {-1, 1, 3, 9, 11, 29, 30, 31, 32, 40}) EXPECT_TRUE(row(s).empty()) << "second " << s;
}

TEST(Ch2Schedule, ThirtyFiveCreaturesAndTheTurtleOnce) {
    int total = 0, turtles = 0, turtleSecond = -1;
    for (int s = 0; s < 30; ++s)
        for (auto p : Ch2_Schedule::at(s)) {
            ++total;
            EXPECT_GE(p.mole, 0);
            EXPECT_LE(p.mole, 3);
            EXPECT_GE(p.hole, 1) << "hole 0 is never used";
            EXPECT_LE(p.hole, 7);
            if (p.mole == 3) {
                ++turtles;
                turtleSecond = s;
            }
        }
    EXPECT_EQ(total, 35);
    EXPECT_EQ(turtles, 1);
    EXPECT_EQ(turtleSecond, 10);
}

TEST(Ch2Schedule, WholeSecondTruncates) {
    EXPECT_EQ(Ch2_Schedule::wholeSecond(0.0f), 0);
    EXPECT_EQ(Ch2_Schedule::wholeSecond(1.999f), 1);
    EXPECT_EQ(Ch2_Schedule::wholeSecond(2.0f), 2);
    // Rounding would give 30 here, a second with an empty schedule.
    EXPECT_EQ(Ch2_Schedule::wholeSecond(29.99f), 29);
}

TEST(Ch2Schedule, HeadTest) {
    // A creature at (1, 0) with its head 2.75 above its origin, risen 1 unit out of a hole
    // whose rim is at y 2; its capsule is 5 wide, so the head spans x 0..2 (open ends).
    const float initHead = 2, offset = 2.75f, width = 5;
    // 0.25 + 2.75 is exactly 3 in binary floating point, so the case at the head's top tests
    // equality without rounding noise.
    const eng::Vec2 creature{1, 0.25f};  // head top at 3
    struct Case {
        eng::Vec2 p;
        bool on;
        const char* what;
    };
    // The first five cases vary y at the head's middle, x 1, and the rest vary x at y 2.5, so a
    // failure points to one edge. Together they fix the ranges 2 < y <= 3 and 0 < x < 2.
    const Case cases[] = {
        {{1, 2.5f}, true, "middle of the head"},
        {{1, 3.0f}, true, "exactly at the head's top"},
        {{1, 3.01f}, false, "above the head"},
        {{1, 2.0f}, false, "exactly at the rim: still in the hole"},
        {{1, 1.9f}, false, "below the rim"},
        {{1.99f, 2.5f}, true, "just inside the right edge"},
        {{2.0f, 2.5f}, false, "exactly at the right edge"},
        {{0.0f, 2.5f}, false, "exactly at the left edge"},
        {{0.01f, 2.5f}, true, "just inside the left edge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ch2_Schedule::isOnHead(c.p, initHead, creature, offset, width), c.on) << c.what;
}

}  // namespace
}  // namespace game
