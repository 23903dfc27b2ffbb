/*
 * Gathers the describe() calls of the diary, the library and the credits roll into one function.
 */
#include "game/extras/ExtrasComponents.h"

#include "game/extras/CreditManager.h"
#include "game/extras/DiaryManager.h"
#include "game/extras/LibraryManager.h"

namespace game {

void registerExtrasComponents() {
    DiaryManager::describe();
    LibraryManager::describe();
    CreditManager::describe();
}

}  // namespace game
