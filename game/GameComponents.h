// Registration of every game component, record and enumeration type with the registry,
// so scene files can name them and scripts can read their fields.
#pragma once

namespace game {
/// Safe to call more than once.
void registerGameComponents();
}  // namespace game
