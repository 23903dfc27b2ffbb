#include "game/extras/ExtrasComponents.h"

#include "game/extras/DiaryManager.h"

namespace game {

void registerExtrasComponents() { DiaryManager::describe(); }

}  // namespace game
