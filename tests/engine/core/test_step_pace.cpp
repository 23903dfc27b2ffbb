// StepPace: a mover that steps after each timed wait keeps, at any frame rate, the pace it
// has at 60 frames a second, where it steps exactly as a mover of speed × frame time did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/StepPace.h"
#include "support/TestEngine.h"

namespace {

/// What the mover is asked to do and what it did.
struct Track {
    enum class Step { Pace, FrameTime, Fixed } how = Step::Pace;
    double wait = 0.02;
    bool realTime = false;
    float speed = 10, goal = 3;
    float fixedStep = 0.0156f;  // for Step::Fixed: the amount per step at 60 frames a second
    float at = 0;
    int looks = 0;
    bool done = false;
};
Track gTrack;

class PaceMover : public eng::Component {
public:
    eng::Sequence Go() {
        Track& k = gTrack;
        eng::StepPace pace(k.wait, k.realTime ? eng::StepPace::Time::Real : eng::StepPace::Time::Game);
        while (k.at < k.goal) {
            float step = 0;
            switch (k.how) {
                case Track::Step::Pace:
                    step = pace.distance(k.speed);
                    break;
                case Track::Step::FrameTime:
                    step = k.speed * eng::frameTime();
                    break;
                case Track::Step::Fixed:
                    step = k.fixedStep * pace.steps();
                    break;
            }
            k.at = std::min(k.goal, k.at + step);
            ++k.looks;
            if (k.realTime)
                co_await eng::waitRealSeconds(k.wait);
            else
                co_await eng::waitSeconds(k.wait);
        }
        k.done = true;
    }
};

struct Outcome {
    double seconds = -1;          // game or real time from the start to the arrival (-1: none)
    std::vector<float> perFrame;  // where the mover was after each frame
    int looks = 0;
};

/// Starts the mover of `k` at `fps` frames a second and runs until it arrives (at most 30 s).
Outcome run(Track k, double fps, float clockScale = 1) {
    auto& reg = eng::ComponentRegistry::instance();
    if (!reg.find("PaceMover")) reg.component<PaceMover>("PaceMover");
    test::TestEngine t(test::TestEngineOptions{.fps = fps});
    t.openScene("Pace", R"({"objects": [{"name": "M", "components": [{"type": "PaceMover"}]}]})");
    t.frames(1);
    t.clock().setScale(clockScale);
    gTrack = k;
    auto clockNow = [&] { return k.realTime ? t.clock().realTime() : t.clock().gameTime(); };
    const double start = clockNow();
    auto* mover = t.world().find("M")->getComponent<PaceMover>();
    mover->startSequence(mover->Go(), "Go");
    Outcome r;
    for (int i = 0; i < fps * 30 && !gTrack.done; ++i) {
        t.frames(1);
        r.perFrame.push_back(gTrack.at);
    }
    if (gTrack.done) r.seconds = clockNow() - start;
    r.looks = gTrack.looks;
    return r;
}

/// How long a wait of `wait` lasts at `fps` frames a second: whole frames, at least one.
double look(double wait, double fps) { return std::max(1.0, std::ceil(wait * fps - 1e-6)) / fps; }

TEST(StepPace, AMoverArrivesAsSoonAtAnyFrameRateAndStepsAsBeforeAt60) {
    struct Case {
        double wait;
        float speed, goal;
    };
    // The waits of the game's movers: the timers' 0.01 s, the glides' 0.02 s, a 0.05 s poll.
    for (Case c : {Case{0.01, 1, 2}, Case{0.02, 20, 10}, Case{0.05, 7, 1.5f}}) {
        SCOPED_TRACE(c.wait);
        Track k;
        k.wait = c.wait;
        k.speed = c.speed;
        k.goal = c.goal;
        const Outcome at60 = run(k, 60);
        ASSERT_GT(at60.seconds, 0);
        Track before = k;
        before.how = Track::Step::FrameTime;
        const Outcome old60 = run(before, 60);
        EXPECT_EQ(at60.perFrame, old60.perFrame) << "at 60 frames a second every step is what it was";
        for (double fps : {30.0, 144.0, 240.0}) {
            SCOPED_TRACE(fps);
            const Outcome r = run(k, fps);
            EXPECT_NEAR(r.seconds, at60.seconds, look(c.wait, fps) + look(c.wait, 60));
        }
    }
    // What the pace mends: a step of one frame's time per wait goes at the frame rate's pace.
    Track slow;
    slow.how = Track::Step::FrameTime;
    EXPECT_GT(run(slow, 144).seconds, 1.3 * run(slow, 60).seconds);
}

TEST(StepPace, AFixedStepOnRealTimeKeepsItsLengthWhileTheGameStandsStill) {
    // A scene fade: 0.0156 of alpha after each wait of 0.0078 s of real time, the game clock
    // at 0. At 60 frames a second that is 65 steps, one each frame, and the wait after the last.
    Track fade;
    fade.how = Track::Step::Fixed;
    fade.wait = 0.0078;
    fade.realTime = true;
    fade.goal = 1;
    const Outcome at60 = run(fade, 60, 0);
    EXPECT_EQ(at60.looks, 65);
    EXPECT_NEAR(at60.seconds, 65 / 60.0, 1e-6);
    for (double fps : {30.0, 144.0, 240.0}) {
        SCOPED_TRACE(fps);
        EXPECT_NEAR(run(fade, fps, 0).seconds, at60.seconds, look(fade.wait, fps) + look(fade.wait, 60));
    }
    // On game time the same fade stands still with the game: its first step counts nothing.
    Track onGameTime = fade;
    onGameTime.realTime = false;
    const Outcome still = run(onGameTime, 60, 0);
    EXPECT_LT(still.seconds, 0) << "never arrives";
    EXPECT_EQ(still.perFrame.back(), 0);
}

}  // namespace
