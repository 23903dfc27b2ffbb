// Registration of the story scenes' components, and the child's touch rules.
#pragma once

namespace game {
void registerStoryComponents();
}  // namespace game
