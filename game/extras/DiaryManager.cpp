/*
 * Leafs through page pictures on a panel whose enabling and disabling are its opening and closing.
 * Enabling takes the newest page from GameManager, sets both page counters to it and starts a
 * sequence that keeps the arrows in step with the page. A press on an arrow moves the page by one
 * between 0 and that newest page, or is answered with the "not now" sound. Closing goes through
 * ExitClicked, either pressed directly or called by the frame check once diaryOpened has been
 * cleared elsewhere. The flag field carries the walking state from opening to closing.
 */
#include "game/extras/DiaryManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"

namespace game {

// Null when the scene has no "A**" or nothing under it; the callers then leave walking alone.
eng::SceneObject* DiaryManager::pathFinder() {
    eng::SceneObject* stars = eng::engine().world().find("A**");
    return stars ? stars->firstChild() : nullptr;
}

void DiaryManager::onEnable() {
    GameManager& gm = *GameManager::instance;
    int newest = gm.diaryNumber;
    // This is -1 for an empty list, so the inner max below keeps the clamp's upper bound at 0, not
    // under its lower one. With five pictures (last is 4), page 7 becomes 4 and page -1 becomes 0.
    const int lastPicture = static_cast<int>(diaryImages.size()) - 1;
    if (newest > lastPicture || newest < 0) {
        eng::Log::warning("DiaryManager: no picture for diary page " + std::to_string(newest) + "; showing page " +
                          std::to_string(std::clamp(newest, 0, std::max(lastPicture, 0))));
        newest = std::clamp(newest, 0, std::max(lastPicture, 0));
    }
    // Always the newest page, not the one last looked at.
    currentPage = maxChapter = newest;
    // Has to be true before the next frameTick, which closes the panel as soon as it finds it
    // false.
    gm.diaryOpened = true;
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
    if (_audio) _audio->playOneShot(openDiary);
    // Fails only for an empty list, where maxChapter is 0 and lastPicture is -1.
    if (maxChapter <= lastPicture) image->setSprite(diaryImages[static_cast<size_t>(maxChapter)]);
    setButtonsEnabled(true);
    flag = false;
    if (eng::SceneObject* pf = pathFinder()) {
        // Read before the switch-off on the next line, after which activeSelf would no longer tell
        // whether walking had been on.
        if (pf->activeSelf()) flag = true;
        pf->setActive(false);
    }
    startSequence(Changer(), "Changer");
}

void DiaryManager::onDisable() {
    if (GameManager* gm = GameManager::instance.get()) gm->diaryOpened = false;
    setButtonsEnabled(false);
}

void DiaryManager::frameTick() {
    // Whatever clears the flag from outside (a dialogue starting, a loader) closes the diary.
    if (GameManager* gm = GameManager::instance.get(); gm && !gm->diaryOpened) ExitClicked();
}

// Each round updates before it waits, so the arrows are right from the first step of the sequence
// and not one interval later.
eng::Sequence DiaryManager::Changer() {
    while (true) {
        RightButtonChange();
        LeftButtonChange();
        co_await eng::waitSeconds(kArrowRefreshSeconds);
    }
}

// With maxChapter 3, pages 0 to 2 can turn right and page 3 cannot; since the diary opens at
// maxChapter, this arrow starts out grey.
void DiaryManager::RightButtonChange() {
    rightOk = currentPage < maxChapter;
    tintArrow(rightBtn, rightOk);
}

void DiaryManager::LeftButtonChange() {
    leftOk = currentPage > 0;
    tintArrow(leftBtn, leftOk);
}

void DiaryManager::tintArrow(const eng::Ref<eng::Button>& arrow, bool acts) {
    if (!arrow) return;
    if (auto* img = arrow->object().getComponent<eng::Image>()) img->setColor(acts ? kArrowOn : kArrowOff);
}

void DiaryManager::RightClicked() {
    // The arrow states are refreshed only every 0.02 s; the bound keeps two quick presses
    // from leafing past the newest page.
    if (!rightOk || currentPage >= maxChapter) return refuse();
    currentPage += 1;
    ImageChange();
}

void DiaryManager::LeftClicked() {
    // leftOk may be one refresh old: after a quick turn from page 1 to 0 it can still be true, and
    // the page test stops the step to -1.
    if (!leftOk || currentPage <= 0) return refuse();
    currentPage -= 1;
    ImageChange();
}

// A grey arrow turns no page, but the tap still answers.
void DiaryManager::refuse() {
    if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
}

// Expects currentPage to be moved already; the page sound plays even if there is no picture for
// it.
void DiaryManager::ImageChange() {
    if (currentPage >= 0 && static_cast<size_t>(currentPage) < diaryImages.size())
        image->setSprite(diaryImages[static_cast<size_t>(currentPage)]);
    if (_audio) _audio->playOneShot(nextPage);
}

void DiaryManager::ExitClicked() {
    GameManager& gm = *GameManager::instance;
    // Played on GameManager's source, not on this panel's own, whose object is switched off on the
    // next line.
    if (gm._audio) gm._audio->playOneShot(exitSound);
    object().setActive(false);  // on disable: diaryOpened falls, the buttons stop acting
    gm.isDiaryRead = false;
    if (flag)
        if (eng::SceneObject* pf = pathFinder()) pf->setActive(true);
}

void DiaryManager::setButtonsEnabled(bool on) {
    for (const eng::Ref<eng::Button>& b : {leftBtn, rightBtn, exit})
        if (b) b->setEnabled(on);
}

void DiaryManager::describe() {
    eng::ComponentRegistry::instance()
        .component<DiaryManager>("DiaryManager")
        .field("diaryImages", &DiaryManager::diaryImages)
        .field("image", &DiaryManager::image)
        .field("leftBtn", &DiaryManager::leftBtn)
        .field("rightBtn", &DiaryManager::rightBtn)
        .field("exit", &DiaryManager::exit)
        .field("openDiary", &DiaryManager::openDiary)
        .field("nextPage", &DiaryManager::nextPage)
        .field("exitSound", &DiaryManager::exitSound)
        .field("flag", &DiaryManager::flag)
        .property<int>("currentPage", [](const DiaryManager& d) { return d.page(); })
        .property<int>("maxChapter", [](const DiaryManager& d) { return d.lastPage(); })
        .property<bool>("rightOk", [](const DiaryManager& d) { return d.canTurnRight(); })
        .property<bool>("leftOk", [](const DiaryManager& d) { return d.canTurnLeft(); })
        .method("RightClicked", &DiaryManager::RightClicked)
        .method("LeftClicked", &DiaryManager::LeftClicked)
        .method("ExitClicked", &DiaryManager::ExitClicked)
        .validate([](const DiaryManager& d) -> std::string {
            // onEnable and ImageChange use image without a test, so it has to be set in the scene.
            if (!d.image) return "the diary needs its page \"image\"";
            if (d.diaryImages.empty()) return "the diary needs at least one page picture (diaryImages)";
            return "";
        });
}

}  // namespace game
