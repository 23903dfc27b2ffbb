#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace eng {

UiModule::UiModule(Engine& engine) : engine_(engine) {
    engine_.input().setWidgetHitTest([this](Vec2 p) { return widgetAt(p) != nullptr; });
}

UiModule::~UiModule() { engine_.input().setWidgetHitTest({}); }

Graphic* UiModule::widgetAt(Vec2 p) const {
    if (!engine_.clock().inPhysicsTick()) return UiTree::build(engine_.world()).widgetAt(p);
    return physicsHitTree().widgetAt(p);
}

// Physics ticks ask "over a widget?" every fixed step while a finger is down; the steps of
// one frame share one layout unless objects were switched on or off in between.
const UiTree& UiModule::physicsHitTree() const {
    const uint64_t frame = engine_.clock().frameCount(), structure = engine_.world().structureVersion();
    if (!hitTree_ || hitTreeFrame_ != frame || hitTreeStructure_ != structure) {
        hitTree_ = std::make_unique<UiTree>(UiTree::build(engine_.world()));
        hitTreeFrame_ = frame;
        hitTreeStructure_ = structure;
    }
    return *hitTree_;
}

// A press goes to the nearest enabled button at or above the widget, up to its canvas.
Button* UiModule::buttonAbove(Graphic& g) {
    for (SceneObject* o = &g.object(); o; o = o->parent()) {
        for (Button* b : o->getComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        if (o->getComponent<Canvas>() && rootCanvasOf(*o) == o->getComponent<Canvas>()) break;
    }
    return nullptr;
}

Button* UiModule::buttonAt(Vec2 p) const {
    Graphic* g = widgetAt(p);
    return g ? buttonAbove(*g) : nullptr;
}

bool UiModule::canAct(Button& b, const UiTree& tree) {
    const UiNode* n = tree.nodeOf(&b.object());
    return n && b.isActiveAndEnabled() && b.interactable() && n->interactable;
}

void UiModule::releaseHeld() {
    if (Button* b = held_.get()) b->setHeld(false);
    held_.reset();
}

void UiModule::processInput() {
    Input& in = engine_.input();
    if (!in.mouseButtonDown(0) && !in.mouseButtonUp(0)) {
        if (Button* b = held_.get(); b && !b->isActiveAndEnabled()) releaseHeld();
        return;
    }
    UiTree tree = UiTree::build(engine_.world());
    Graphic* g = tree.widgetAt(in.pointerPosition());
    Button* under = g ? buttonAbove(*g) : nullptr;
    // A release carried over from the last frame ends that press before a new one begins.
    if (in.mouseButtonUp(0)) {
        Button* pressed = held_.get();
        releaseHeld();
        if (pressed && pressed == under && canAct(*pressed, tree)) pressed->click();
    }
    if (in.mouseButtonDown(0)) {
        releaseHeld();
        if (under && canAct(*under, tree)) {
            held_ = refTo(under);
            under->setHeld(true);
        }
    }
}

void UiModule::onSceneReplaced() {
    releaseHeld();
    hitTree_.reset();
}

std::optional<Vec2> UiModule::screenPointOf(SceneObject& obj) {
    if (!rootCanvasOf(obj)) return std::nullopt;
    UiTree tree = UiTree::build(engine_.world());
    if (const UiNode* n = tree.nodeOf(&obj)) return n->screenCenter();
    return std::nullopt;
}

}  // namespace eng
