// Registration of the prologue's components.
#pragma once

namespace game {
void registerStory0Components();
}  // namespace game
