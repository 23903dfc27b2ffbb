#pragma once

namespace game {

/// Registers the components of chapter 3's story scenes.
void registerStory3Components();

}  // namespace game
