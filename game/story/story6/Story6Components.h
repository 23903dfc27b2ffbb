// Registration of the subway scene's components.
#pragma once

namespace game {
void registerStory6Components();
}  // namespace game
