// Registration of the extras: the picture diary.
#pragma once

namespace game {
void registerExtrasComponents();
}  // namespace game
