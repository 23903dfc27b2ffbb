/*
 * Copies the enabled state of one picture onto the Graphic components of its own object, in both
 * the frame and the late tick; an empty target counts as hidden.
 */
#include "game/story/ShowWith.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void ShowWith::follow() {
    const bool shown = target && target->enabled();
    for (auto* g : object().getComponents<eng::Graphic>())
        if (g->enabled() != shown) g->setEnabled(shown);
}

void ShowWith::describe() {
    eng::ComponentRegistry::instance().component<ShowWith>("ShowWith").field("target", &ShowWith::target);
}

}  // namespace game
