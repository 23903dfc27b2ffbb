// Registration of chapter 1's story components (the riverside by day).
#pragma once

namespace game {
void registerStory1Components();
}  // namespace game
