// The three stage timers: one shape, started by their manager's request flag, draining their
// fill over their stage length, and finishing each as its game needs.
#include <functional>

#include "engine/audio/AudioModule.h"
#include "engine/ui/Image.h"
#include "game/minigames/ShellFixture.h"
#include "game/minigames/TimedMiniGameManager.h"
#include "game/minigames/ch0/Ch0_Timer.h"
#include "game/minigames/ch2/Ch2_Timer.h"
#include "game/minigames/ch4/Ch4_Timer.h"

namespace shelltest {
namespace {

class StageTimers : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startWithManagers();
    }
    /// A scene with one timer of `type` (its fill image on a canvas, its audio source).
    void openTimer(const std::string& type) {
        t->openScene(
            "TimerRoom",
            R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"prefab": "Managers"},
          {"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "Timer", "components": [
              {"type": "RectTransform", "sizeDelta": [600, 60]},
              {"type": "Image", "sprite": "dimmer", "fillMethod": "Horizontal"},
              {"type": "AudioSource", "playOnAwake": false},
              {"type": ")" +
                type +
                R"(", "image": "UI/Timer", "timerOn": "timer_tick", "timerDone": "timer_done", "time": 99}]}]}]})");
        t->frames(1);
    }
    float fill() { return obj("UI/Timer")->getComponent<eng::Image>()->fillAmount(); }
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }
};

/// Stands the game still from a frame tick, as a game's ending does: in the middle of a frame
/// whose game time has already run on.
struct PauseFromAFrameTick : eng::Component {
    bool armed = false;
    void frameTick() override {
        if (!armed) return;
        engine().clock().setScale(0);
        armed = false;
    }
};

struct TimerCase {
    const char* type;
    float seconds;
    bool* request;
    bool* ended;
    std::function<float()> elapsed;
};

TEST_F(StageTimers, DrainOverTheirOwnStageLengthFromTheirOwnRequest) {
    const TimerCase cases[] = {
        {"Ch0_Timer", 10, &game::TimedMiniGameManager<0>::timerCaller, &game::Ch0_Timer::isTimerEnded, nullptr},
        {"Ch2_Timer", 30, &game::TimedMiniGameManager<2>::timerCaller, &game::Ch2_Timer::isTimerEnded,
         [] { return game::Ch2_Timer::myTime; }},
        {"Ch4_Timer", 20, &game::TimedMiniGameManager<4>::timerCaller, &game::Ch4_Timer::isTimerEnded,
         [] { return game::Ch4_Timer::myTime; }},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.type);
        t.reset();
        SetUp();
        game::TimedMiniGameManager<0>::timerCaller = false;
        game::TimedMiniGameManager<2>::timerCaller = false;
        game::TimedMiniGameManager<4>::timerCaller = false;
        *c.ended = true;  // left over from an earlier game
        openTimer(c.type);
        auto* timer = obj("UI/Timer")->getComponentByName(c.type);
        EXPECT_FALSE(*c.ended) << "reset before the first frame";
        EXPECT_FLOAT_EQ(static_cast<game::StageTimer*>(timer)->time, c.seconds) << "whatever the scene holds";
        t->seconds(1);
        EXPECT_EQ(plays("timer_tick"), 0) << "nothing starts without its own manager's request";
        *c.request = true;
        t->frames(2);
        EXPECT_FALSE(*c.request) << "the timer takes the request";
        EXPECT_EQ(plays("timer_tick"), 1);
        t->seconds(c.seconds / 2);
        EXPECT_NEAR(fill(), 0.5, 0.01);
        if (c.elapsed) {
            EXPECT_NEAR(c.elapsed(), c.seconds / 2, 0.05);
        }
        const double left = secondsWhile([&] { return !*c.ended; }, c.seconds);
        EXPECT_TRUE(*c.ended);
        EXPECT_EQ(fill(), 0);
        EXPECT_EQ(plays("timer_done"), 1);
        // Chapter 2 reports 1.5 s after the time ran out; chapter 0 stands the game still for
        // a second of real time when the stage was not completed; chapter 4 at once.
        const double extra = std::string(c.type) == "Ch4_Timer" ? 0 : std::string(c.type) == "Ch2_Timer" ? 1.5 : 1;
        EXPECT_NEAR(left, c.seconds / 2 + extra, 0.1);
        EXPECT_EQ(t->clock().scale(), std::string(c.type) == "Ch0_Timer" ? 0 : 1);
    }
}

TEST_F(StageTimers, TheFireflyTimerStoppedByItsGameIsNoTimeOut) {
    openTimer("Ch4_Timer");
    game::TimedMiniGameManager<4>::timerCaller = true;
    t->seconds(5);
    game::Ch4_Timer::isTimerEnded = true;
    t->seconds(0.1);
    EXPECT_FALSE(game::Ch4_Timer::gameTimer);
    EXPECT_EQ(plays("timer_done"), 0);
    EXPECT_GT(fill(), 0.7) << "the fill stays where it stopped";
    game::TimedMiniGameManager<4>::timerCaller = true;
    t->frames(2);
    EXPECT_FALSE(game::Ch4_Timer::isTimerEnded) << "a new start clears the stop";
    t->seconds(20.1);
    EXPECT_TRUE(game::Ch4_Timer::gameTimer);
    EXPECT_TRUE(game::Ch4_Timer::isTimerEnded);
}

TEST_F(StageTimers, TheMoleTimerStopsTickingWhileTheGameStandsStill) {
    openTimer("Ch2_Timer");
    game::TimedMiniGameManager<2>::timerCaller = true;
    t->seconds(3);
    auto* source = obj("UI/Timer")->getComponent<eng::AudioSource>();
    EXPECT_TRUE(source->loop);
    auto& pause = obj("UI")->addComponent<PauseFromAFrameTick>();
    pause.armed = true;
    t->frames(1);
    EXPECT_EQ(t->clock().scale(), 0);
    EXPECT_FALSE(source->loop) << "the pause switched the ticking's looping off";
    const float at = game::Ch2_Timer::myTime;
    t->seconds(2);
    EXPECT_FLOAT_EQ(game::Ch2_Timer::myTime, at) << "game time stands still";
}

}  // namespace
}  // namespace shelltest
