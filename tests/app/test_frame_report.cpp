// The frame report that --bench and --frame-times print.
#include <gtest/gtest.h>

#include "app/FrameReport.h"

namespace {

// Feeds frame times in milliseconds and drawn amounts to a report by hand, then reads back its
// percentiles, its mean and its one-line summary. No engine or clock takes part, so exact numbers
// can be expected.
TEST(FrameReport, PercentilesAreNearestRankOfTheFramesTimes) {
    app::FrameReport r;
    for (int i = 100; i >= 1; --i) r.add(i, 0);  // 1 .. 100 ms, given out of order
    struct Case {
        double p, want;
    } cases[] = {{0.0, 1}, {0.01, 1}, {0.5, 50}, {0.9, 90}, {0.99, 99}, {0.999, 100}, {1.0, 100}};
    // Nearest rank rounds p times the count up: 0.999 of 100 frames is 99.9, so the 100th. With
    // times 1 to 100, rank and value are the same number.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(r.percentile(c.p), c.want) << "p=" << c.p;
    EXPECT_DOUBLE_EQ(r.longest(), 100);
}

TEST(FrameReport, DrawnAreaIsTheMeanOverFramesThatDrew) {
    app::FrameReport r;
    r.add(5, 2.0);
    r.add(5, 0);  // not drawn (headless without a screenshot): left out of the mean
    r.add(5, 1.0);
    // (2.0 + 1.0) / 2 = 1.5; dividing by all three frames would give 1.0.
    EXPECT_DOUBLE_EQ(r.meanFramesDrawn(), 1.5);
    EXPECT_DOUBLE_EQ(app::FrameReport().meanFramesDrawn(), 0);
}

TEST(FrameReport, SummaryNamesTheLongestFrameAndTheFirst) {
    app::FrameReport r;
    EXPECT_EQ(r.summary(), "no frames");
    r.add(40, 1.25);
    r.add(3, 1.25);
    r.add(90, 1.25);
    r.setFirstFrameShown(0.25);
    const std::string s = r.summary();
    EXPECT_NE(s.find("3 frames"), std::string::npos) << s;
    // Frames are numbered from 0 in the order added, so the third one, 90 ms, is frame 2.
    EXPECT_NE(s.find("longest 90.0 (frame 2)"), std::string::npos) << s;
    EXPECT_NE(s.find("first 40.0"), std::string::npos) << s;
    EXPECT_NE(s.find("first shown after 0.250 s"), std::string::npos) << s;
    EXPECT_NE(s.find("drawn 1.25 frames"), std::string::npos) << s;
}

}  // namespace
