#include "game/core/FlowComponents.h"

namespace game {
void registerFlowComponents() {}
}  // namespace game
