/*
 * Registers the group component with the registry, exposing its opacity and its two interaction
 * switches as named fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Registry.h"

namespace eng {

void CanvasGroup::registerType() {
    ComponentRegistry::instance()
        .component<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

}  // namespace eng
