// Registration of the dialogue box, the dialogue records and holder, and the item banner.
#pragma once

namespace game {
void registerDialogueComponents();
}  // namespace game
