// Registration of the cornfield scenes' components.
#pragma once

namespace game {
void registerStory2Components();
}  // namespace game
