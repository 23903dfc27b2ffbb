/*
 * Shows a yes/no question as a sequence that lasts until a button clears flag. ConfirmWindow hides
 * the menu buttons, has describeWindow set the text and index, and then polls flag. YesButton and
 * NoButton both clear it, and YesButton chooses its action by index, so index must match the
 * question on display. The back-to-menu window also switches walking off, and the end of the
 * sequence can give it back.
 */
#include "game/flow/ConfirmWindowManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

eng::Ref<ConfirmWindowManager> ConfirmWindowManager::instance;

namespace {
// Indexed by story chapter, 0 to 6, so the order matters; continueText takes its bound from the
// array's size.
const std::array<const char*, 7> kChapterTitles = {"[할머니댁]", "[낮 강가]",        "[옥수수밭]", "[오두막]",
                                                   "[밤 강가]",  "[집으로 가는 길]", "[지하철]"};
constexpr const char* kInProgress = "\n이야기 진행중 입니다.\n이어서 하시겠습니까 ?";
constexpr const char* kNoData = "저장된 데이터가 없습니다.\n새로 시작하시겠습니까?";
constexpr const char* kBackToMenuText = "메인메뉴로 돌아갑니다.";
constexpr const char* kNewGameWarning = "새로하기 시, 기존 데이터는 삭제됩니다.\n정말로 새로 하시겠습니까 ? ";

// Chapter 0, stage 1 counts as not started. continueText makes the same test, so the text shown
// and what "yes" does agree.
bool storyInProgress() {
    const GameManager& gm = *GameManager::instance;
    return gm.nowStoryChapter != 0 || gm.nowStoryStage != 1;
}
}  // namespace

// The first component created takes the instance; one created while it is set destroys its own
// scene object.
void ConfirmWindowManager::onCreate() {
    if (!instance)
        instance = ref<ConfirmWindowManager>();
    else
        engine().world().destroy(object());
}

void ConfirmWindowManager::beforeFirstFrame() {
    flag = false;
    isStoryScene = false;
    index = 0;
}

// Chapter 2, stage 3 gives "[옥수수밭]" and the in-progress question. Chapter 0, stage 2 is already in
// progress and gets the title "[할머니댁]"; chapter 7 is past the titles, so current stands in for
// one.
std::string ConfirmWindowManager::continueText(int chapter, int stage, const std::string& current) {
    if (chapter == 0 && stage == 1) return kNoData;
    const bool titled = chapter >= 0 && chapter < static_cast<int>(kChapterTitles.size());
    return (titled ? std::string(kChapterTitles[static_cast<size_t>(chapter)]) : current) + kInProgress;
}

void ConfirmWindowManager::playButtonClick() {
    // The click is a courtesy: a scene without the progress record still works silently.
    if (auto& gm = GameManager::instance; gm && gm->_audio) gm->_audio->playOneShot(gm->buttonClick);
}

void ConfirmWindowManager::setMainButtonsActive(bool on) {
    for (auto& b : mainBtn)
        if (b) b->setActive(on);
}

void ConfirmWindowManager::leaveStoryWalking() {
    eng::SceneObject* holder = engine().world().find("A**");
    eng::SceneObject* finder = holder ? holder->firstChild() : nullptr;
    // Returning here leaves pathFinder_ empty, so the end of ConfirmWindow has nothing to switch
    // on.
    if (!finder) {
        eng::Log::error("ConfirmWindow: this scene has no \"A**\" with the path-finder object under it");
        return;
    }
    // Read before the switch-off, which would make activeSelf false in any case.
    if (finder->activeSelf()) isStoryScene = true;
    finder->setActive(false);
    pathFinder_ = finder->ref();
}

void ConfirmWindowManager::describeWindow(int num) {
    switch (num) {
        case kContinue: {
            index = kContinue;
            const GameManager& gm = *GameManager::instance;
            description->setText(continueText(gm.nowStoryChapter, gm.nowStoryStage, description->text()));
            break;
        }
        case kBackToMenu:
            leaveStoryWalking();
            index = kBackToMenu;
            description->setText(kBackToMenuText);
            break;
        case kNewGame:
            index = kNewGame;
            description->setText(kNewGameWarning);
            break;
        default:
            break;  // an unknown window keeps the last index and text
    }
}

eng::Sequence ConfirmWindowManager::ConfirmWindow(int num) {
    // The sequence may run on another component (the main menu's); stop if the window goes.
    const eng::Ref<ConfirmWindowManager> self = ref<ConfirmWindowManager>();
    setMainButtonsActive(false);
    // Only the back-to-menu window fills this again, so the other windows cannot switch on an
    // object remembered from an earlier one.
    pathFinder_.reset();
    describeWindow(num);
    anim->setBool("Appear", true);
    // Set before the loop tests it; otherwise the window would close at once.
    flag = true;
    while (flag) {
        co_await eng::waitSeconds(kPollSeconds);
        // Tested straight after the wait, before flag or another member is read, because the
        // window may have been destroyed in the meantime.
        if (!self) co_return;
    }
    // Reached after "yes" as well as "no", up to one poll interval after the press, if the window
    // still exists.
    if (isStoryScene && pathFinder_) pathFinder_->setActive(true);
    anim->setBool("Appear", false);
    setMainButtonsActive(true);
}

void ConfirmWindowManager::startNewGame() {
    GameManager::instance->InitializeGameData();
    eng::engine().scenes().loadScene("StorySceneLoader");
}

void ConfirmWindowManager::YesButton() {
    playButtonClick();
    flag = false;
    switch (index) {
        case kNewGame:
            startNewGame();
            break;
        case kBackToMenu:
            // Ends the dialogue before the story scene is left; the test lets the window work
            // without a DialogueManager.
            if (DialogueManager::instance) DialogueManager::instance->ExitDialogue();
            engine().scenes().loadScene("MainScene");
            break;
        case kContinue:
            // With no story in progress the window has offered a fresh start, so "yes" does the
            // same as in the new-game window.
            if (storyInProgress())
                engine().scenes().loadScene("StorySceneLoader");
            else
                startNewGame();
            break;
        default:
            break;
    }
}

void ConfirmWindowManager::NoButton() {
    playButtonClick();
    flag = false;
    // The back-to-menu window restores the buttons (and walking) in its last step.
    if (index == kNewGame || index == kContinue) setMainButtonsActive(true);
}

void ConfirmWindowManager::UI_ArrowBtn() {
    playButtonClick();
    // The sequence runs on the window itself here, while the main menu runs it on its own
    // component.
    startSequence(ConfirmWindow(kBackToMenu), "ConfirmWindow");
}

void ConfirmWindowManager::describe() {
    eng::ComponentRegistry::instance()
        .component<ConfirmWindowManager>("ConfirmWindowManager")
        .staticField("instance", &instance)
        .field("flag", &ConfirmWindowManager::flag)
        .field("isStoryScene", &ConfirmWindowManager::isStoryScene)
        .field("index", &ConfirmWindowManager::index)
        .field("description", &ConfirmWindowManager::description)
        .field("anim", &ConfirmWindowManager::anim)
        .field("mainBtn", &ConfirmWindowManager::mainBtn)
        .method("YesButton", &ConfirmWindowManager::YesButton)
        .method("NoButton", &ConfirmWindowManager::NoButton)
        .method("UI_ArrowBtn", &ConfirmWindowManager::UI_ArrowBtn);
}

}  // namespace game
