#include "game/core/GameManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"

namespace game {

eng::Ref<GameManager> GameManager::instance;

const char* const GameManager::kTestScenes[21] = {
    "Story0-1", "Story1-1", "Story1-3", "Story2-1", "Story3-1", "Story4-1", "FOR_PRACTICE_SCENE",
    "TestingScene", "Story2-2", "Story2-3", "Story1-2", "Story3-2", "Story3-3", "Story3-4",
    "Story4-2", "Story4-3", "Story5-1", "Story5-2", "Story5-4", "Story5-3", "Story6-1"};

namespace {
constexpr float kFaded = 70.0f / 255.0f;

void tint(const eng::Ref<eng::Image>& img, bool found) {
    if (img) img->setColor({1, 1, 1, found ? 1.0f : kFaded});
}
}  // namespace

void GameManager::onCreate() {
    auto& e = engine();
    e.screen().setResolution(1920, 1080, true);
    LoadGameData();
    if (!instance) instance = ref<GameManager>();
    else e.world().destroy(object());
    e.world().keepAcrossScenes(object());
    isThroughLibrary = false;
}

void GameManager::beforeFirstFrame() {
    isCredit = false;
    isDiaryRead = false;
    molePos = -1;
    gameRules.assign(5, GameRules{});
    diaryOpened = false;
}

void GameManager::frameTick() { OnOffUIByScene(); }

void GameManager::LoadGameData() {
    auto& s = engine().store();
    firstGame_0 = s.get("FIRSTGAME_0", 0);
    firstGame_1 = s.get("FIRSTGAME_1", 0);
    firstGame_2 = s.get("FIRSTGAME_2", 0);
    firstGame_3 = s.get("FIRSTGAME_3", 0);
    firstGame_4 = s.get("FIRSTGAME_4", 0);
    nowChapter = s.get("GAME_CHAPTER", 1);
    nowStage = s.get("GAME_STAGE", 2);
    nowStoryChapter = s.get("STORY_CHAPTER", 0);
    nowStoryStage = s.get("STORY_STAGE", 1);
    iconSnail = s.get("ICON_SNAIL", 0);
    iconBracelet = s.get("ICON_BRACELET", 0);
    iconCorn = s.get("ICON_CORN", 0);
    iconFruit = s.get("ICON_FRUIT", 0);
    SetColorIconImage();
    library_0 = s.get("LIBRARY_0", 0);
    library_1 = s.get("LIBRARY_1", 0);
    library_2 = s.get("LIBRARY_2", 0);
    library_3 = s.get("LIBRARY_3", 0);
    library_4 = s.get("LIBRARY_4", 0);
    diaryNumber = s.get("DIARYNUMBER", 0);
    SetColorIconImage();
}

void GameManager::SaveGameData() {
    auto& s = engine().store();
    s.set("GAME_CHAPTER", nowChapter);
    s.set("GAME_STAGE", nowStage);
    s.set("STORY_CHAPTER", nowStoryChapter);
    s.set("STORY_STAGE", nowStoryStage);
    s.set("ICON_SNAIL", iconSnail);
    s.set("ICON_BRACELET", iconBracelet);
    s.set("ICON_CORN", iconCorn);
    s.set("ICON_FRUIT", iconFruit);
    s.set("LIBRARY_0", library_0);
    s.set("LIBRARY_1", library_1);
    s.set("LIBRARY_2", library_2);
    s.set("LIBRARY_3", library_3);
    s.set("LIBRARY_4", library_4);
    s.set("DIARYNUMBER", diaryNumber);
    s.set("FIRSTGAME_0", firstGame_0);
    s.set("FIRSTGAME_1", firstGame_1);
    s.set("FIRSTGAME_2", firstGame_2);
    s.set("FIRSTGAME_3", firstGame_3);
    s.set("FIRSTGAME_4", firstGame_4);
    SetColorIconImage();
}

void GameManager::InitializeGameData() {
    auto& s = engine().store();
    std::array<int, 5> library{};
    for (int i = 0; i < 5; ++i) library[static_cast<size_t>(i)] = s.get("LIBRARY_" + std::to_string(i), 0);
    s.removeAll();
    for (int i = 0; i < 5; ++i) s.set("LIBRARY_" + std::to_string(i), library[static_cast<size_t>(i)]);
    LoadGameData();
}

void GameManager::SetColorIconImage() {
    tint(Bracelet, iconBracelet > 0);
    tint(fruit, iconFruit > 0);
    tint(corn, iconCorn > 0);
    tint(snail, iconSnail > 0);
    if (diary)
        if (auto* img = diary->object().getComponent<eng::Image>())
            img->setColor({1, 1, 1, diaryNumber > 0 || nowStoryChapter > 0 ? 1.0f : kFaded});
    if (nowStoryChapter >= 5) {
        // Only ever switched off here: a later new game does not bring the three back.
        if (snail) snail->setEnabled(false);
        if (corn) corn->setEnabled(false);
        if (fruit) fruit->setEnabled(false);
        if (Bracelet) Bracelet->setEnabled(nowStoryChapter < 6);
    }
}

void GameManager::OnOffUIByScene() {
    const std::string& name = engine().scenes().activeSceneName();
    if (mainScene) mainScene->setActive(name == "MainScene");
    const bool story = (name.find("Story") != std::string::npos || name.find("FOR_PRACTICE_SCENE") != std::string::npos) &&
                       name != "Story6-1";
    if (sceneUI) sceneUI->setActive(story);
}

void GameManager::DiaryClicked() {
    auto* img = diary ? diary->object().getComponent<eng::Image>() : nullptr;
    if (!img || img->color().a != 1.0f) {  // not available yet
        NotNow();
        return;
    }
    if (diaryView) diaryView->setActive(true);
    isDiaryRead = true;
    if (diaryArrow && diaryArrow->activeSelf()) diaryArrow->setActive(false);
}

void GameManager::NotNow() {
    if (_audio && notNowSound) _audio->playOneShot(notNowSound);
}

void GameManager::jump(int n) { engine().scenes().loadScene(kTestScenes[n - 1]); }
void GameManager::Test1() { jump(1); }
void GameManager::Test2() { jump(2); }
void GameManager::Test3() { jump(3); }
void GameManager::Test4() { jump(4); }
void GameManager::Test5() { jump(5); }
void GameManager::Test6() { jump(6); }
void GameManager::Test7() { jump(7); }
void GameManager::Test8() { jump(8); }
void GameManager::Test9() { jump(9); }
void GameManager::Test10() { jump(10); }
void GameManager::Test11() { jump(11); }
void GameManager::Test12() { jump(12); }
void GameManager::Test13() { jump(13); }
void GameManager::Test14() { jump(14); }
void GameManager::Test15() { jump(15); }
void GameManager::Test16() { jump(16); }
void GameManager::Test17() { jump(17); }
void GameManager::Test18() { jump(18); }
void GameManager::Test19() { jump(19); }
void GameManager::Test20() { jump(20); }
void GameManager::Test21() { jump(21); }

void GameManager::describe() {
    auto& r = eng::ComponentRegistry::instance();
    r.record<GameRules>("GameRules").field("gameResult", &GameRules::gameResult).field("isSolved", &GameRules::isSolved);
    auto b = r.component<GameManager>("GameManager");
    b.staticField("instance", &instance)
        .field("nowStage", &GameManager::nowStage)
        .field("nowChapter", &GameManager::nowChapter)
        .field("nowStoryStage", &GameManager::nowStoryStage)
        .field("nowStoryChapter", &GameManager::nowStoryChapter)
        .field("iconSnail", &GameManager::iconSnail)
        .field("iconCorn", &GameManager::iconCorn)
        .field("iconFruit", &GameManager::iconFruit)
        .field("iconBracelet", &GameManager::iconBracelet)
        .field("diaryNumber", &GameManager::diaryNumber)
        .field("library_0", &GameManager::library_0)
        .field("library_1", &GameManager::library_1)
        .field("library_2", &GameManager::library_2)
        .field("library_3", &GameManager::library_3)
        .field("library_4", &GameManager::library_4)
        .field("firstGame_0", &GameManager::firstGame_0)
        .field("firstGame_1", &GameManager::firstGame_1)
        .field("firstGame_2", &GameManager::firstGame_2)
        .field("firstGame_3", &GameManager::firstGame_3)
        .field("firstGame_4", &GameManager::firstGame_4)
        .field("snail", &GameManager::snail)
        .field("corn", &GameManager::corn)
        .field("fruit", &GameManager::fruit)
        .field("Bracelet", &GameManager::Bracelet)
        .field("diary", &GameManager::diary)
        .field("arrow", &GameManager::arrow)
        .field("diaryView", &GameManager::diaryView)
        .field("isDiaryRead", &GameManager::isDiaryRead)
        .field("diaryArrow", &GameManager::diaryArrow)
        .field("braceletArrow", &GameManager::braceletArrow)
        .field("fruitArrow", &GameManager::fruitArrow)
        .field("cornArrow", &GameManager::cornArrow)
        .field("snailArrow", &GameManager::snailArrow)
        .field("mainScene", &GameManager::mainScene)
        .field("sceneUI", &GameManager::sceneUI)
        .field("molePos", &GameManager::molePos)
        .field("isCredit", &GameManager::isCredit)
        .field("diaryOpened", &GameManager::diaryOpened)
        .field("_audio", &GameManager::_audio)
        .field("playerWalk", &GameManager::playerWalk)
        .field("buttonClick", &GameManager::buttonClick)
        .field("notNowSound", &GameManager::notNowSound)
        .field("gameRules", &GameManager::gameRules)
        .field("isThroughLibrary", &GameManager::isThroughLibrary)
        .method("SaveGameData", &GameManager::SaveGameData)
        .method("LoadGameData", &GameManager::LoadGameData)
        .method("InitializeGameData", &GameManager::InitializeGameData)
        .method("DiaryClicked", &GameManager::DiaryClicked)
        .method("NotNow", &GameManager::NotNow);
    void (GameManager::*tests[21])() = {&GameManager::Test1,  &GameManager::Test2,  &GameManager::Test3,
                                        &GameManager::Test4,  &GameManager::Test5,  &GameManager::Test6,
                                        &GameManager::Test7,  &GameManager::Test8,  &GameManager::Test9,
                                        &GameManager::Test10, &GameManager::Test11, &GameManager::Test12,
                                        &GameManager::Test13, &GameManager::Test14, &GameManager::Test15,
                                        &GameManager::Test16, &GameManager::Test17, &GameManager::Test18,
                                        &GameManager::Test19, &GameManager::Test20, &GameManager::Test21};
    for (int i = 0; i < 21; ++i) b.method("Test" + std::to_string(i + 1), tests[i]);
}

}  // namespace game
