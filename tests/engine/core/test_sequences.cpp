// Sequences: when they resume, which clock they count, and what ends them.
#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

namespace {

// Runs coroutine sequences on a component in a small scene and compares the steps they log with
// the expected order and frame numbers. The sequence bodies append to gSteps, often with "@" and
// the frame count, so a late or early resume shows up as a different string. SetUp empties that
// shared list, opens the scene and runs one frame, which is why a sequence started right after it
// logs "@1". A test then starts sequences, advances the engine by frames or seconds and reads the
// list.
std::vector<std::string> gSteps;

class Runner : public eng::Component {
public:
    // The tag is taken by value so that it lives in the coroutine's own frame; a reference to the
    // caller's temporary would dangle after the first wait.
    eng::Sequence Frames(std::string tag) {
        gSteps.push_back(tag + ":0@" + frame());
        co_await eng::nextFrame();
        gSteps.push_back(tag + ":1@" + frame());
        co_await eng::nextFrame();
        gSteps.push_back(tag + ":2@" + frame());
    }
    eng::Sequence Game(double s, std::string tag) {
        co_await eng::waitSeconds(s);
        gSteps.push_back(tag + "@" + frame());
    }
    eng::Sequence Real(double s, std::string tag) {
        co_await eng::waitRealSeconds(s);
        gSteps.push_back(tag + "@" + frame());
    }
    eng::Sequence Inner(std::string tag) {
        gSteps.push_back(tag + ":in");
        co_await eng::nextFrame();
        gSteps.push_back(tag + ":inner-done");
    }
    // Inner's steps land in the same list, so the order shows whether the outer body really waited
    // for the inner one to finish.
    eng::Sequence Outer() {
        co_await Inner("x");
        gSteps.push_back("outer-after@" + frame());
    }
    eng::Sequence SwitchesItselfOff() {
        co_await eng::nextFrame();
        // The switch comes from inside the running body, so the lines up to the next co_await
        // still execute.
        object().setActive(false);
        gSteps.push_back("ran-to-next-wait");
        co_await eng::nextFrame();
        gSteps.push_back("must-not-resume");
    }
    eng::Sequence Throws() {
        // Waiting first makes the exception leave a resume inside the frame loop, not the
        // startSequence call.
        co_await eng::nextFrame();
        throw std::runtime_error("boom");
    }
    static std::string frame() { return std::to_string(eng::Engine::current().clock().frameCount()); }
};

class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = eng::ComponentRegistry::instance();
        // The registry outlives a single test, so the type is registered only by the first SetUp
        // that finds it missing.
        if (!r.find("SeqRunner")) r.component<Runner>("SeqRunner");
        gSteps.clear();
        t = std::make_unique<test::TestEngine>();
        t->openScene("Seq", R"({"objects": [{"name": "R", "components": [{"type": "SeqRunner"}]}]})");
        obj = t->world().find("R");
        r_ = obj->getComponent<Runner>();
        t->frames(1);  // frame 1
    }
    std::unique_ptr<test::TestEngine> t;
    eng::SceneObject* obj = nullptr;
    Runner* r_ = nullptr;
};

TEST_F(Sequences, StartRunsAtOnceAndNextFrameNeverResumesInTheSameFrame) {
    r_->startSequence(r_->Frames("a"), "a");
    EXPECT_EQ(gSteps, (std::vector<std::string>{"a:0@1"}));
    t->frames(2);
    // One resume per frame: started in frame 1, the body goes on in frames 2 and 3 and is then no
    // longer counted.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"a:0@1", "a:1@2", "a:2@3"}));
    EXPECT_EQ(t->engine().sequences().count(), 0u);
}

TEST_F(Sequences, WaitsResumeInStartOrder) {
    r_->startSequence(r_->Game(0.05, "second-started-first"));
    r_->startSequence(r_->Game(0.05, "started-later"));
    t->frames(4);
    ASSERT_EQ(gSteps.size(), 2u);
    // Both waits end in the same frame, so only start order separates them. The prefix comparison
    // leaves out the "@frame" suffix.
    EXPECT_EQ(gSteps[0].substr(0, 20), "second-started-first");
    EXPECT_EQ(gSteps[1].substr(0, 13), "started-later");
}

TEST_F(Sequences, GameTimeStandsStillAtClockScaleZeroRealTimeRuns) {
    t->clock().setScale(0);
    r_->startSequence(r_->Game(0.1, "game"));
    r_->startSequence(r_->Real(0.1, "real"));
    t->seconds(0.5);
    EXPECT_EQ(gSteps.size(), 1u);
    EXPECT_EQ(gSteps[0].substr(0, 4), "real");
    t->clock().setScale(1);
    // No game time passed at scale 0, so the game wait still has its full 0.1 s to go, and 0.2 s
    // is enough for it.
    t->seconds(0.2);
    ASSERT_EQ(gSteps.size(), 2u);
    EXPECT_EQ(gSteps[1].substr(0, 4), "game");
}

TEST_F(Sequences, SecondsCountFromTheFrameTheWaitBegan) {
    // At 60 frames a second a wait of 0.1 s started in frame 1 is over in frame 7.
    r_->startSequence(r_->Game(0.1, "g"));
    // Five frames lead to frame 6, only 5/60 = 0.083 s after the start.
    t->frames(5);
    EXPECT_TRUE(gSteps.empty());
    t->frames(1);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"g@7"}));
}

TEST_F(Sequences, SwitchingTheObjectOffEndsThemDisablingTheComponentDoesNot) {
    r_->startSequence(r_->Frames("kept"));
    r_->setEnabled(false);
    t->frames(1);
    EXPECT_EQ(gSteps.back(), "kept:1@2");
    obj->setActive(false);
    // Off and on again with no frame between: the sequence must end at the switch itself, not at
    // some later check of the active state.
    obj->setActive(true);
    t->frames(3);
    EXPECT_EQ(gSteps.back(), "kept:1@2") << "switching the object off ended it for good";
    EXPECT_EQ(t->engine().sequences().count(), 0u);
}

TEST_F(Sequences, StopByNameAndStopAll) {
    r_->startSequence(r_->Frames("a"), "A");
    r_->startSequence(r_->Frames("b"), "B");
    r_->startSequence(r_->Frames("c"), "C");
    r_->stopSequence("B");
    EXPECT_TRUE(r_->isSequenceRunning("A"));
    EXPECT_FALSE(r_->isSequenceRunning("B"));
    t->frames(1);
    // "b:0@1" is there because the start ran B's first step before the stop; only its later steps
    // are missing.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"a:0@1", "b:0@1", "c:0@1", "a:1@2", "c:1@2"}));
    r_->stopAllSequences();
    t->frames(2);
    EXPECT_EQ(gSteps.size(), 5u);
}

TEST_F(Sequences, ASequenceThatSwitchesItsOwnObjectOffEndsAtItsNextWait) {
    r_->startSequence(r_->SwitchesItselfOff());
    t->frames(4);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"ran-to-next-wait"}));
}

TEST_F(Sequences, AwaitingAnotherSequenceRunsItToItsEnd) {
    r_->startSequence(r_->Outer());
    EXPECT_EQ(gSteps, (std::vector<std::string>{"x:in"}));
    t->frames(1);
    // The inner end and the outer continuation share frame 2: returning from an awaited sequence
    // costs no extra frame.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"x:in", "x:inner-done", "outer-after@2"}));
}

TEST_F(Sequences, ThrowingStopsOnlyThatSequenceAndIsLogged) {
    r_->startSequence(r_->Throws(), "bad");
    r_->startSequence(r_->Frames("good"));
    t->frames(2);
    EXPECT_TRUE(eng::Log::contains("sequence \"bad\" of SeqRunner on \"R\" stopped: boom"));
    // "good" was started after "bad" and still reaches its last step, in frame 3, after the throw
    // in frame 2.
    EXPECT_EQ(gSteps.back(), "good:2@3");
}

TEST_F(Sequences, DestroyEndsThemAtTheEndOfTheFrame) {
    r_->startSequence(r_->Frames("d"));
    // Destruction is deferred, so obj stays valid for now and the sequence gets one more resume in
    // frame 2.
    t->world().destroy(*obj);
    t->frames(1);
    EXPECT_EQ(t->engine().sequences().count(), 0u);
    EXPECT_EQ(gSteps, (std::vector<std::string>{"d:0@1", "d:1@2"})) << "destroyed at the end of frame 2";
}

TEST_F(Sequences, NoneStartOnAnInactiveObject) {
    obj->setActive(false);
    // An id of 0 means nothing was started; not even the part before the first wait runs.
    EXPECT_EQ(r_->startSequence(r_->Frames("never")), 0u);
    EXPECT_TRUE(gSteps.empty());
    EXPECT_TRUE(eng::Log::contains("the object is not active"));
}

}  // namespace
