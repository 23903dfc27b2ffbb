// The progress record: where the story and the mini-games stand, the keepsakes, the diary
// page, the library unlocks, and the story heads-up display shared by all story scenes.
// The first one created survives every scene change; later copies load the store, ask for
// the screen, and remove themselves.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameRules.h"

namespace game {

class GameManager;

/// One settings-store key of the progress record: the field it is kept in and its default.
struct RecordKey {
    const char* key;
    int GameManager::*field;
    int defaultValue;
    /// A new game keeps it (the library unlocks).
    bool keptByNewGame = false;
};

class GameManager : public eng::Component {
public:
    static eng::Ref<GameManager> instance;
    /// Number of mini-games (chapters 0 to 4).
    static constexpr int kMiniGames = 5;

    int nowStage = 0;
    int nowChapter = 0;
    int nowStoryStage = 0;
    int nowStoryChapter = 0;
    int iconSnail = 0, iconCorn = 0, iconFruit = 0, iconBracelet = 0;
    int diaryNumber = 0;
    int library_0 = 0, library_1 = 0, library_2 = 0, library_3 = 0, library_4 = 0;
    int firstGame_0 = 0, firstGame_1 = 0, firstGame_2 = 0, firstGame_3 = 0, firstGame_4 = 0;
    eng::Ref<eng::Image> snail, corn, fruit, Bracelet;
    eng::Ref<eng::Button> diary;
    eng::Ref<eng::Button> arrow;
    eng::Ref<eng::SceneObject> diaryView;
    bool isDiaryRead = false;
    eng::Ref<eng::SceneObject> diaryArrow, braceletArrow, fruitArrow, cornArrow, snailArrow;
    eng::Ref<eng::SceneObject> mainScene;
    eng::Ref<eng::SceneObject> sceneUI;
    int molePos = -1;
    bool isCredit = false;
    bool diaryOpened = false;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef playerWalk;
    eng::AudioClipRef buttonClick;
    /// The gentle answer to a tap on something that does nothing yet.
    eng::AudioClipRef notNowSound;
    std::vector<GameRules> gameRules;
    bool isThroughLibrary = false;

    /// Writes the nineteen keys, then refreshes the item icons.
    void SaveGameData();
    /// Reads the nineteen keys (defaults for missing ones).
    void LoadGameData();
    /// A new game: keeps only the five library keys.
    void InitializeGameData();
    /// The library value and the first-win flag of mini-game `n` (0 to 4); throws
    /// std::out_of_range for any other n.
    int& library(int n);
    int& firstGame(int n);
    /// The nineteen keys of the record, in the order they are loaded. The store keeps its
    /// keys sorted, so the order of saving does not show.
    static const std::vector<RecordKey>& record();
    void SetColorIconImage();
    /// Hides the five hint arrows (a new game, every loader).
    void HideHintArrows();
    void OnOffUIByScene();
    /// Dims the diary and home buttons while they cannot be pressed (a conversation, a fade).
    void ShowWhatCanBePressed();
    /// Press handler of the diary button.
    void DiaryClicked();
    /// Plays `notNowSound` once (bound to buttons and touches that do nothing yet).
    void NotNow();

    // Developer jumps: each loads one scene at once, bound to controls in developer scenes.
    void Test1();
    void Test2();
    void Test3();
    void Test4();
    void Test5();
    void Test6();
    void Test7();
    void Test8();
    void Test9();
    void Test10();
    void Test11();
    void Test12();
    void Test13();
    void Test14();
    void Test15();
    void Test16();
    void Test17();
    void Test18();
    void Test19();
    void Test20();
    void Test21();

    /// Scene of each developer jump, Test1 first.
    static const char* const kTestScenes[21];
    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    void jump(int n);
};

}  // namespace game
