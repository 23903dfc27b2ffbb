#include "game/dialogue/DialogueComponents.h"

namespace game {
void registerDialogueComponents() {}
}  // namespace game
