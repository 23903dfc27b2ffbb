#include "game/flow/SceneLoader_NotMiniGame.h"

#include "engine/core/Registry.h"

namespace game {

void SceneLoader_NotMiniGame::onCreate() {
    findRecord();
    closeDialogueAndDiary();
}

std::string SceneLoader_NotMiniGame::composeSceneName() {
    std::string name = "Story" + std::to_string(theGM->nowStoryChapter) + "-" + std::to_string(theGM->nowStoryStage);
    if (name != "Story6-2") return name;
    // The story has ended: back to the menu with a fresh record. Items, diary page, library
    // unlocks and first-play flags stay as they are.
    theGM->nowStoryChapter = 0;
    theGM->nowStoryStage = 1;
    theGM->nowChapter = 0;
    theGM->nowStage = 1;
    theGM->SaveGameData();
    return "MainScene";
}

void SceneLoader_NotMiniGame::describe() {
    auto b = eng::ComponentRegistry::instance().component<SceneLoader_NotMiniGame>("SceneLoader_NotMiniGame");
    describeFields(b);
}

}  // namespace game
