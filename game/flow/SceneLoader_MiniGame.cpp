/*
 * Picks the record up on creation, because the base class later composes the scene name from
 * theGM: chapter 2 and stage 1 give "Chapter2-1".
 */
#include "game/flow/SceneLoader_MiniGame.h"

#include "engine/core/Registry.h"

namespace game {

void SceneLoader_MiniGame::onCreate() {
    closeDialogueAndDiary();
    findRecord();
}

std::string SceneLoader_MiniGame::composeSceneName() {
    return "Chapter" + std::to_string(theGM->nowChapter) + "-" + std::to_string(theGM->nowStage);
}

void SceneLoader_MiniGame::describe() {
    auto b = eng::ComponentRegistry::instance().component<SceneLoader_MiniGame>("SceneLoader_MiniGame");
    describeFields(b);
}

}  // namespace game
