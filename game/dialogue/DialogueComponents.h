// Registration of the dialogue box, the dialogue holder, the item banner and the diary.
#pragma once

namespace game {
void registerDialogueComponents();
}  // namespace game
