// Registration of the progress record.
#pragma once

namespace game {
void registerCoreComponents();
}  // namespace game
