// Registration of what all story scenes share (the dog, the title text, the child's touch
// rules); each chapter's folder registers its own scenes.
#pragma once

namespace game {
void registerStoryComponents();
}  // namespace game
