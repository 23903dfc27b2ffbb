/*
 * Keeps the player's progress in memory, moves it to and from the settings store, and drives the
 * display shared by the story scenes. The table from record() links each store key to a field, and
 * loading, saving and starting a new game all loop over it. Progress set in the fields reaches the
 * store only through SaveGameData(). The first copy created becomes `instance`; on each tick it
 * shows or hides the display by scene name. Icon alpha also carries state: DiaryClicked() reads it
 * to decide whether the diary opens.
 */
#include "game/core/GameManager.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/core/SoundSettings.h"

namespace game {

eng::Ref<GameManager> GameManager::instance;

const char* const GameManager::kTestScenes[21] = {
    "Story0-1",     "Story1-1", "Story1-3", "Story2-1", "Story3-1", "Story4-1", "FOR_PRACTICE_SCENE",
    "TestingScene", "Story2-2", "Story2-3", "Story1-2", "Story3-2", "Story3-3", "Story3-4",
    "Story4-2",     "Story4-3", "Story5-1", "Story5-2", "Story5-4", "Story5-3", "Story6-1"};

namespace {
// Alpha of an item not found yet, about 0.27. It must stay different from 1, which DiaryClicked()
// takes as the sign of an available diary.
constexpr float kFaded = 70.0f / 255.0f;

using GM = GameManager;
// Member pointers give the separate fields an index, so entry n belongs to mini-game n. The key
// tables below must keep the same order, or a value would be loaded into another game's field.
constexpr int GM::*kLibrary[GM::kMiniGames] = {&GM::library_0, &GM::library_1, &GM::library_2, &GM::library_3,
                                               &GM::library_4};
constexpr int GM::*kFirstGame[GM::kMiniGames] = {&GM::firstGame_0, &GM::firstGame_1, &GM::firstGame_2, &GM::firstGame_3,
                                                 &GM::firstGame_4};
// These spellings are what stands in the player's store; after a rename the old value is no longer
// found and the default is loaded.
constexpr const char* kLibraryKeys[GM::kMiniGames] = {"LIBRARY_0", "LIBRARY_1", "LIBRARY_2", "LIBRARY_3", "LIBRARY_4"};
constexpr const char* kFirstGameKeys[GM::kMiniGames] = {"FIRSTGAME_0", "FIRSTGAME_1", "FIRSTGAME_2", "FIRSTGAME_3",
                                                        "FIRSTGAME_4"};

void tint(const eng::Ref<eng::Image>& img, bool found) {
    if (img) img->setColor({1, 1, 1, found ? 1.0f : kFaded});
}
}  // namespace

void GameManager::onCreate() {
    auto& e = engine();
    e.screen().setResolution(1920, 1080, true);
    // Every copy loads the record, before it is known whether it will stay.
    LoadGameData();
    // A later copy asks for its own removal, but the rest of this function still runs. The last
    // line therefore goes through `instance`, the copy that stays, and not through `this`.
    if (!instance)
        instance = ref<GameManager>();
    else
        e.world().destroy(object());
    e.world().keepAcrossScenes(object());
    isThroughLibrary = false;
    // Every scene brings a copy, created as the scene becomes active: the display rule is
    // applied then, so the scene's first drawn frame already shows the right display.
    instance->OnOffUIByScene();
}

// Resets state that belongs to the running session; none of it is among the stored keys.
void GameManager::beforeFirstFrame() {
    isCredit = false;
    isDiaryRead = false;
    molePos = -1;
    // One entry for each mini-game, replacing whatever the list held before.
    gameRules.assign(5, GameRules{});
    diaryOpened = false;
}

// Asking on every tick means a scene change is noticed however it was started.
void GameManager::frameTick() {
    OnOffUIByScene();
    ShowWhatCanBePressed();
}

void GameManager::ShowWhatCanBePressed() {
    // The dialogue box switches the two buttons off while it talks (a switched-off button is
    // drawn dimmed); while a fade holds the clock they cannot do their work either.
    const bool clockRuns = engine().clock().scale() > 0;
    // Written in both directions on each tick, so the buttons come back by themselves once the
    // clock runs. A value set elsewhere lasts only until the next tick.
    for (const eng::Ref<eng::Button>& b : {diary, arrow})
        if (b) b->setInteractable(clockRuns);
}

// Built on the first call and shared from then on. A new stored value needs a field and an entry
// here; loading, saving and resetting then follow without further changes.
const std::vector<RecordKey>& GameManager::record() {
    static const std::vector<RecordKey> keys = [] {
        using GM = GameManager;
        std::vector<RecordKey> k;
        for (int i = 0; i < kMiniGames; ++i) k.push_back({kFirstGameKeys[i], kFirstGame[i], 0});
        // The last number is the default for a missing key and overrides the initialiser in the
        // class: with an empty store nowStage becomes 2, not 0.
        k.insert(k.end(), {{"GAME_CHAPTER", &GM::nowChapter, 1},
                           {"GAME_STAGE", &GM::nowStage, 2},
                           {"STORY_CHAPTER", &GM::nowStoryChapter, 0},
                           {"STORY_STAGE", &GM::nowStoryStage, 1},
                           {"ICON_SNAIL", &GM::iconSnail, 0},
                           {"ICON_BRACELET", &GM::iconBracelet, 0},
                           {"ICON_CORN", &GM::iconCorn, 0},
                           {"ICON_FRUIT", &GM::iconFruit, 0}});
        // The final `true` marks the unlocks as kept by a new game, unlike the first-win flags
        // above.
        for (int i = 0; i < kMiniGames; ++i) k.push_back({kLibraryKeys[i], kLibrary[i], 0, true});
        k.push_back({"DIARYNUMBER", &GM::diaryNumber, 0});
        return k;
    }();
    return keys;
}

// Returns a reference, so callers can assign through it; the change stays in memory until
// SaveGameData(). The accepted values are 0 to 4, and 5 already throws.
int& GameManager::library(int n) {
    if (n < 0 || n >= kMiniGames) throw std::out_of_range("no mini-game " + std::to_string(n) + " in the library");
    return this->*kLibrary[n];
}

int& GameManager::firstGame(int n) {
    if (n < 0 || n >= kMiniGames) throw std::out_of_range("no mini-game " + std::to_string(n) + " to win first");
    return this->*kFirstGame[n];
}

// Overwrites the fields, so progress not yet saved is lost. The icons are redrawn last because
// their look follows from the loaded values.
void GameManager::LoadGameData() {
    auto& s = engine().store();
    for (const RecordKey& k : record()) this->*k.field = s.get(k.key, k.defaultValue);
    SetColorIconImage();
}

void GameManager::SaveGameData() {
    auto& s = engine().store();
    for (const RecordKey& k : record()) s.set(k.key, this->*k.field);
    SetColorIconImage();
}

void GameManager::HideHintArrows() {
    for (const eng::Ref<eng::SceneObject>& a : {diaryArrow, braceletArrow, fruitArrow, cornArrow, snailArrow})
        if (a) a->setActive(false);
}

// Carries the keys worth keeping across a complete wipe of the store. With LIBRARY_2 and
// FIRSTGAME_2 both stored as 1, the first stays 1 and the second falls back to 0.
void GameManager::InitializeGameData() {
    HideHintArrows();  // an arrow of the old game would point at a button that does nothing
    auto& s = engine().store();
    std::vector<std::pair<std::string, int>> kept;
    // Reads the store and not the fields, so an unlock that was never saved does not survive.
    for (const RecordKey& k : record())
        if (k.keptByNewGame) kept.emplace_back(k.key, s.get(k.key, k.defaultValue));
    // The sound settings are the player's, not the story's: a new game keeps them too.
    for (const std::string& key : SoundSettings::keys())
        if (s.has(key)) kept.emplace_back(key, s.get(key));
    // From here on only `kept` remembers the old values; a key in neither of the two loops above
    // is gone.
    s.removeAll();
    for (const auto& [key, value] : kept) s.set(key, value);
    // Brings fields and icons in line with the emptied store; without it the old progress would
    // stay in memory and be written back by the next save.
    LoadGameData();
}

void GameManager::SetColorIconImage() {
    tint(Bracelet, iconBracelet > 0);
    tint(fruit, iconFruit > 0);
    tint(corn, iconCorn > 0);
    tint(snail, iconSnail > 0);
    // The diary counts as found with a page number or from story chapter 1 on: diaryNumber 0 in
    // chapter 1 already gives full alpha. This alpha also unlocks the button in DiaryClicked().
    if (diary)
        if (auto* img = diary->object().getComponent<eng::Image>())
            img->setColor({1, 1, 1, diaryNumber > 0 || nowStoryChapter > 0 ? 1.0f : kFaded});
    if (nowStoryChapter >= 5) {
        // Only ever switched off here: a later new game does not bring the three back.
        if (snail) snail->setEnabled(false);
        if (corn) corn->setEnabled(false);
        if (fruit) fruit->setEnabled(false);
        // Chapter 5 shows the bracelet, chapter 6 hides it.
        if (Bracelet) Bracelet->setEnabled(nowStoryChapter < 6);
    }
}

void GameManager::OnOffUIByScene() {
    const std::string& name = engine().scenes().activeSceneName();
    if (mainScene) mainScene->setActive(name == "MainScene");
    // Matches part of the name, so "Story5-3" shows the display while "Library" does not.
    // "Story6-1" would match as well and is excluded by name.
    const bool story =
        (name.find("Story") != std::string::npos || name.find("FOR_PRACTICE_SCENE") != std::string::npos) &&
        name != "Story6-1";
    if (sceneUI) sceneUI->setActive(story);
    // The scenes loaded without a loader in between (the menu, the library, the credits
    // roll) close a diary left open (a developer jump, a tap in the last fade of a story
    // scene) before they are drawn.
    const bool withoutLoader = name == "MainScene" || name == "Library" || name == "Credit";
    if (withoutLoader && diaryView && diaryView->activeSelf()) diaryView->setActive(false);
}

void GameManager::DiaryClicked() {
    auto* img = diary ? diary->object().getComponent<eng::Image>() : nullptr;
    // Exact comparison works with the values SetColorIconImage() sets, 1.0f or kFaded. Any other
    // code that fades this image would lock the diary too.
    if (!img || img->color().a != 1.0f) {  // not available yet
        NotNow();
        return;
    }
    if (diaryView) diaryView->setActive(true);
    isDiaryRead = true;
    if (diaryArrow && diaryArrow->activeSelf()) diaryArrow->setActive(false);
}

// Stays silent when the audio source or the clip is not set.
void GameManager::NotNow() {
    if (_audio && notNowSound) _audio->playOneShot(notNowSound);
}

// `n` counts from 1 and is not checked, so it must lie between 1 and 21. jump(7) loads entry 6,
// "FOR_PRACTICE_SCENE".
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

// Publishes fields and methods under the names that scene files and scripts use. The strings are a
// contract with that data: a C++ member can be renamed freely as long as its string stays the
// same.
void GameManager::describe() {
    auto& r = eng::ComponentRegistry::instance();
    r.record<GameRules>("GameRules")
        .field("gameResult", &GameRules::gameResult)
        .field("isSolved", &GameRules::isSolved);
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
        .method("NotNow", &GameManager::NotNow)
        .method("HideHintArrows", &GameManager::HideHintArrows);
    // Listed in numeric order because the loop below derives each name from the position: index 6
    // is registered as "Test7".
    void (GameManager::*tests[21])() = {
        &GameManager::Test1,  &GameManager::Test2,  &GameManager::Test3,  &GameManager::Test4,  &GameManager::Test5,
        &GameManager::Test6,  &GameManager::Test7,  &GameManager::Test8,  &GameManager::Test9,  &GameManager::Test10,
        &GameManager::Test11, &GameManager::Test12, &GameManager::Test13, &GameManager::Test14, &GameManager::Test15,
        &GameManager::Test16, &GameManager::Test17, &GameManager::Test18, &GameManager::Test19, &GameManager::Test20,
        &GameManager::Test21};
    for (int i = 0; i < 21; ++i) b.method("Test" + std::to_string(i + 1), tests[i]);
}

}  // namespace game
