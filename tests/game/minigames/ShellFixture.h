// A small game scene on the mini-game shell: the managers, the title card and the result
// panel prefabs, and a manager of a made-up game whose chapter a test chooses, so that the
// shared frame is tested without any game's own rules.
#pragma once

#include <string>

#include "engine/core/Registry.h"
#include "game/flow/FlowFixture.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/MiniGameManager.h"

namespace shelltest {

/// The made-up game: no rules of its own, the banner's stage start is recorded.
class ShellTestGame : public game::MiniGameManager {
public:
    int chapterNo = 1;
    int startedStage = 0;
    int chapter() const override { return chapterNo; }
    void banner(int stage) { startSequence(RevealStageNum(stage), "RevealStageNum"); }

    static void describe() {
        static bool done = false;
        if (done) return;
        done = true;
        auto b = eng::ComponentRegistry::instance().component<ShellTestGame>("ShellTestGame");
        describeResultFields(b)
            .field("chapterNo", &ShellTestGame::chapterNo)
            .method("Retry", &ShellTestGame::Retry)
            .method("Quit", &ShellTestGame::Quit)
            .method("Next", &ShellTestGame::Next);
    }

protected:
    void beforeFirstFrame() override { hideResultPanel(); }
    void startStage(int stage) override { startedStage = stage; }
};

inline const char* kShellScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"prefab": "Managers"},
  {"name": "Game", "components": [
     {"type": "AudioSource", "playOnAwake": false},
     {"type": "ShellTestGame", "_audio": "Game", "success": "success", "failed": "fail",
      "screenImage": "MiniGameResult/ScreenImage", "winText": "MiniGameResult/WinText",
      "loseText": "MiniGameResult/LoseText", "nextBtn": "MiniGameResult/NextButton",
      "quitBtn": "MiniGameResult/QuitButton", "retryBtn": "MiniGameResult/RetryButton",
      "revealStage": "MiniGameStageBanner/RevealStage"}]},
  {"prefab": "MiniGameIntro", "fields": {"MiniGameIntro/TitleCard/Card/Title": {"Text": {"text": "시험 놀이"}}}},
  {"prefab": "MiniGameStageBanner"},
  {"prefab": "MiniGameResult", "fields": {
     "MiniGameResult/NextButton": {"Button": {"onClick": [{"object": "Game", "component": "ShellTestGame", "method": "Next"}]}},
     "MiniGameResult/QuitButton": {"Button": {"onClick": [{"object": "Game", "component": "ShellTestGame", "method": "Quit"}]}},
     "MiniGameResult/RetryButton": {"Button": {"onClick": [{"object": "Game", "component": "ShellTestGame", "method": "Retry"}]}}}}
]})";

class ShellTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        ShellTestGame::describe();
        FlowTest::SetUp();
        for (const char* s : {"StorySceneLoader", "GameSceneLoader", "Library"}) addTarget(s);
    }
    /// Opens the made-up game of `chapter` with the record as a test has set it.
    void openGame(int chapter = 1) {
        t->addScene("ShellGame", kShellScene);
        open("ShellGame");
        game().chapterNo = chapter;
    }
    /// The game as it is once the intro has released it: no title card over the result panel.
    void skipIntro() {
        t->world().destroy(*obj("MiniGameIntro"));
        t->clock().setScale(1);
        game::GameIntroCtrl::isIntroEnd = true;
        t->frames(1);
    }
    ShellTestGame& game() { return *t->world().findComponent<ShellTestGame>(); }
    game::GameIntroCtrl* intro() { return t->world().findComponent<game::GameIntroCtrl>(); }
    bool shown(const std::string& path) {
        auto* o = obj(path);
        return o && o->activeInHierarchy();
    }
    float clockScale() { return t->clock().scale(); }
    /// Runs frames while `stillWaiting()` holds, at most `limit` seconds; returns the time.
    template <class F>
    double secondsWhile(F stillWaiting, double limit) {
        const double start = t->clock().realTime();
        while (stillWaiting() && t->clock().realTime() - start < limit) t->frames(1);
        return t->clock().realTime() - start;
    }
};

}  // namespace shelltest
