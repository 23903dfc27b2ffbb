/*
 * Looks for a new press in each frame and rules out the cases that are answered elsewhere, one
 * after another; what remains gets the "not now" sound.
 */
#include "game/flow/NotNowArea.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

namespace {
// The walk up the parents starts at o itself, so a picture on the top object counts as within it.
bool isWithin(const eng::SceneObject& o, const eng::SceneObject& top) {
    for (const eng::SceneObject* p = &o; p; p = p->parent())
        if (p == &top) return true;
    return false;
}
}  // namespace

void NotNowArea::frameTick() {
    const eng::Input& in = engine().input();
    if (!in.mouseButtonDown(0)) return;
    if (const auto& dm = DialogueManager::instance; dm && dm->takesTaps()) return;
    const auto* ui = engine().module<eng::UiModule>();
    if (!ui) return;
    const eng::Vec2 p = in.pointerPosition();
    const eng::Graphic* g = ui->widgetAt(p);
    if (!g || !isWithin(g->object(), object())) return;
    // A button that is not interactable falls through to the sound.
    if (const eng::Button* b = ui->buttonAt(p); b && b->interactable()) return;
    if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
}

void NotNowArea::describe() { eng::ComponentRegistry::instance().component<NotNowArea>("NotNowArea"); }

}  // namespace game
