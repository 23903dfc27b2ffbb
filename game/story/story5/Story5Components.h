// Registration of the road-home scenes' components.
#pragma once

namespace game {
void registerStory5Components();
}  // namespace game
