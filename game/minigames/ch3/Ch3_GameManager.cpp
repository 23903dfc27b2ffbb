/*
 * Keeps the state of the round and steers it by static flags that the bird, the dog and the ground
 * read and write. `onCreate` resets them, and `frameTick` then starts the stage banners, checks
 * the turtle rule, places a bird when `nextBird` is set and shows the result once. `isClear` goes
 * from `Playing` to `Won` or `Lost` and ends at `Shown`, after which `frameTick` does nothing.
 */
#include "game/minigames/ch3/Ch3_GameManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch3/Ch3_BirdTable.h"

namespace game {

// Static values outlive the scene, so a new round would otherwise begin with those of the last
// one. Setting `nextBird` makes the first `frameTick` place a bird.
void Ch3_GameManager::onCreate() {
    engine().clock().setScale(1);
    nowStage = 1;
    bark = false;
    perStage = 0;
    isNamsaeng = isNamsaengInBasket = false;
    birdNum = 0;
    nextBird = true;
    startPoint.clear();
    if (eng::SceneObject* points = engine().world().find("BirdStartPoint"))
        for (const auto& c : points->children()) startPoint.push_back(c->ref());
    isfall = false;
    movingDirection = 0;
    isClear = Playing;
}

void Ch3_GameManager::beforeFirstFrame() {
    if (!GameManager::instance) eng::Log::info("GM not found");
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
    hideResultPanel();
    showStagePieces(false, false);
    show(revealStage, false);
    stageCheck = {false, false, false};
    bark = false;
    isfall = false;
}

void Ch3_GameManager::showStagePieces(bool fruits, bool text) {
    show(stageText, text);
    for (auto& f : stageFruits) show(f, fruits);
}

void Ch3_GameManager::frameTick() {
    if (isClear == Shown) return;
    if (stageText) stageText->setText("Stage " + std::to_string(nowStage));
    if (nowStage >= 1 && nowStage <= 3 && !stageCheck[static_cast<size_t>(nowStage - 1)])
        startSequence(RevealStageNum(nowStage), "RevealStageNum");
    // The turtle is dropped at stage 2 with `perStage` 1, so once `perStage` reaches 2 it must be
    // in the basket or the game is lost. Stage 1 is exempt, and stage 3 makes the same test from
    // its second catch on.
    if (nowStage > 1 && perStage > 1 && !isNamsaengInBasket) isClear = Lost;
    // Must come before `placeBird`, since the new bird's load reads it to choose its picture.
    isNamsaeng = nowStage == 2 && perStage == 1;
    if (nextBird) placeBird();
    if (isClear == Won || isClear == Lost) {
        const bool win = isClear == Won;
        // Set before the panel is shown so that later frames return early; `win` keeps the outcome
        // that this overwrites.
        isClear = Shown;
        hideWithResult();
        ShowResult(win);
    }
}

void Ch3_GameManager::placeBird() {
    // Cleared first, so one request gives at most one bird.
    nextBird = false;
    // A bark that no bird heard is not kept for the new one.
    bark = false;
    // The new bird reads `birdNum` for its speed after the child's walk, so it has to stay
    // unchanged until then.
    birdNum = Ch3_BirdTable::birdFor(nowStage, perStage);
    movingDirection = 0;
    const auto i = static_cast<size_t>(birdNum);
    if (i >= birdList.size() || !birdList[i] || startPoint.empty() || !startPoint[0]) return;
    const auto& start = startPoint[static_cast<size_t>(movingDirection)]->transform();
    eng::SceneObject& copy = engine().world().instantiate(*birdList[i], start.position(), birdParent.get());
    copy.transform().setRotationZ(start.rotationZ());
    copy.setActive(true);  // the templates wait in the scene switched off
}

void Ch3_GameManager::bannerStarts(int stage) {
    // Marks the stage as announced, which stops `frameTick` from starting its banner again.
    // `stage` must be 1 to 3, as it indexes `stageCheck` from 0.
    stageCheck[static_cast<size_t>(stage - 1)] = true;
    show(stageText, false);
}

void Ch3_GameManager::bannerEnds(int stage) {
    // The fruits hidden in `beforeFirstFrame` come out after the first banner; later banners bring
    // back just the text.
    if (stage == 1)
        for (auto& f : stageFruits) show(f, true);
    show(stageText, true);
}

void Ch3_GameManager::hideWithResult() { showStagePieces(false, false); }

void Ch3_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch3_GameManager>("Ch3_GameManager");
    describeResultFields(b)
        .staticField("nowStage", &Ch3_GameManager::nowStage)
        .staticField("perStage", &Ch3_GameManager::perStage)
        .staticField("birdNum", &Ch3_GameManager::birdNum)
        .staticField("movingDirection", &Ch3_GameManager::movingDirection)
        .staticField("bark", &Ch3_GameManager::bark)
        .staticField("isfall", &Ch3_GameManager::isfall)
        .staticField("isNamsaeng", &Ch3_GameManager::isNamsaeng)
        .staticField("isNamsaengInBasket", &Ch3_GameManager::isNamsaengInBasket)
        .staticField("nextBird", &Ch3_GameManager::nextBird)
        .staticField("isClear", &Ch3_GameManager::isClear)
        .field("startPoint", &Ch3_GameManager::startPoint)
        .field("birdList", &Ch3_GameManager::birdList)
        .field("birdParent", &Ch3_GameManager::birdParent)
        .field("stageCheck", &Ch3_GameManager::stageCheck)
        .field("stageText", &Ch3_GameManager::stageText)
        .field("stageFruits", &Ch3_GameManager::stageFruits);
}

}  // namespace game
