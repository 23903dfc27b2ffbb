// Registration of the night riverside's components ("Story4-1" to "Story4-3").
#pragma once

namespace game {
void registerStory4Components();
}  // namespace game
