/*
 * Carries a mini-game from its stage banner to its result and out of the scene. RevealStageNum
 * stops the clock, shows the banner and hands over to the derived game's startStage. ShowResult
 * stops the clock again, and Quit or Next set it back to 1 and pass their part of the kResults row
 * to leave, which updates the record and picks the next scene. The derived game's chapter()
 * indexes both the table and the record's fields, so it must lie between 0 and 4.
 */
#include "game/minigames/MiniGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/minigames/GameIntroCtrl.h"

namespace game {

// nowStage, nowChapter, nowStoryChapter, nowStoryStage after quit and after next. The story
// loader opens "Story" + story chapter + "-" + story stage: a loss leads to the story scene
// of the losing branch, which starts the game again; a win moves the story on.
const MiniGameResultRow MiniGameManager::kResults[5] = {
    {false, {0, 0, 0, 0}, {0, 1, 5, 4}},  // chapter 0: quit keeps "Story5-3"; next "Story5-4"
    {true, {2, 1, 1, 2}, {2, 1, 1, 3}},   // chapter 1: "Story1-2" / "Story1-3"
    {true, {1, 2, 2, 2}, {1, 2, 2, 3}},   // chapter 2: "Story2-2" / "Story2-3"
    {true, {3, 2, 3, 3}, {3, 2, 3, 4}},   // chapter 3: "Story3-3" / "Story3-4"
    {true, {4, 1, 4, 2}, {4, 1, 4, 3}},   // chapter 4: "Story4-2" / "Story4-3"
};

void MiniGameManager::show(eng::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

namespace {
// The record's per-game fields, by chapter.
int GameManager::*const kLibraryFields[5] = {&GameManager::library_0, &GameManager::library_1, &GameManager::library_2,
                                             &GameManager::library_3, &GameManager::library_4};
int GameManager::*const kFirstGameFields[5] = {&GameManager::firstGame_0, &GameManager::firstGame_1,
                                               &GameManager::firstGame_2, &GameManager::firstGame_3,
                                               &GameManager::firstGame_4};
}  // namespace

// The result is a reference into the record itself, so an increment by the caller changes the
// field: chapter 2 gives library_2. The order of the entries in the pointer array must therefore
// match the chapters.
int& MiniGameManager::libraryField(GameManager& gm, int chapter) { return gm.*kLibraryFields[chapter]; }
int& MiniGameManager::firstGameField(GameManager& gm, int chapter) { return gm.*kFirstGameFields[chapter]; }

void MiniGameManager::hideResultPanel() {
    show(loseText, false);
    show(winText, false);
    show(screenImage, false);
    show(retryBtn, false);
    show(quitBtn, false);
    show(nextBtn, false);
}

// A win turns on winText and nextBtn, a loss loseText and quitBtn. The other pieces are not
// touched, so they must have been hidden before, as hideResultPanel does.
void MiniGameManager::ShowResult(bool win) {
    if (_audio) _audio->playOneShot(win ? success : failed, 1);
    engine().clock().setScale(0);
    show(screenImage, true);
    hideWithResult();
    show(win ? winText : loseText, true);
    show(win ? nextBtn : quitBtn, true);
}

void MiniGameManager::closeLosePanel() {
    engine().clock().setScale(1);
    show(retryBtn, false);
    show(quitBtn, false);
    show(loseText, false);
    show(screenImage, false);
    clearTimerFlags();
}

void MiniGameManager::Retry() {
    closeLosePanel();
    onRetry();
    engine().scenes().loadScene("GameSceneLoader");
}

void MiniGameManager::Quit() {
    closeLosePanel();
    const MiniGameResultRow& row = kResults[chapter()];
    // Chapter 0 passes nullptr here, which makes leave go to its next scene without changing or
    // saving the record.
    leave(row.writesOnQuit ? &row.quit : nullptr, false);
}

void MiniGameManager::Next() {
    engine().clock().setScale(1);
    show(nextBtn, false);
    show(winText, false);
    show(screenImage, false);
    clearTimerFlags();
    leave(&kResults[chapter()].next, true);
}

void MiniGameManager::leave(const MiniGameProgress* values, bool countWin) {
    if (!GameManager::instance) {
        // A game scene started without the progress record: nothing to write, go home.
        eng::Log::warning("mini-game result without a progress record; back to the main menu");
        engine().scenes().loadScene("MainScene");
        return;
    }
    GameManager& gm = *GameManager::instance;
    int& firstWin = firstGameField(gm, chapter());
    // The story branch needs both conditions: no win counted yet and no entry through the library.
    // A later replay or a library visit must not move the story's position.
    if (firstWin == 0 && !gm.isThroughLibrary) {
        if (values) {
            gm.nowStage = values->nowStage;
            gm.nowChapter = values->nowChapter;
            gm.nowStoryChapter = values->nowStoryChapter;
            gm.nowStoryStage = values->nowStoryStage;
            // A loss leaves firstWin at 0, so the next run from the story comes through this
            // branch again. A win in chapter 1 sets it to 1 and points the record at "Story1-3".
            if (countWin) {
                ++libraryField(gm, chapter());
                ++firstWin;
            }
            // Saved once all the fields are set, and before the story loader starts, since that
            // loader builds its scene name from them.
            gm.SaveGameData();
        }
        engine().scenes().loadScene("StorySceneLoader");
        return;
    }
    // With firstWin still 0, only a visit through the library can get here. The flag is used up
    // now, so that the next run from the story counts as one.
    if (firstWin == 0) gm.isThroughLibrary = false;
    engine().scenes().loadScene("Library");
}

eng::Sequence MiniGameManager::RevealStageNum(int stage) {
    if (!GameIntroCtrl::isIntroEnd) co_return;
    show(timerImage, false);
    engine().clock().setScale(0);
    bannerStarts(stage);
    for (int i = 0; i < kBannerSteps; ++i) {
        show(revealStage, true);
        if (revealStage) revealStage->setText("STAGE : " + std::to_string(stage));
        // The clock scale is 0 during the banner, so only a real-time wait comes to an end.
        co_await eng::waitRealSeconds(kBannerStepSeconds);
    }
    show(revealStage, false);
    bannerEnds(stage);
    co_await eng::waitRealSeconds(kBannerPauseSeconds);
    // The clock runs again before the stage begins, so startStage does not start its work in a
    // stopped game.
    engine().clock().setScale(1);
    startStage(stage);
}

}  // namespace game
