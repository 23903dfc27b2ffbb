/*
 * While walkable is set, a physics tick moves the object up to moveSpeed times the frame time
 * towards touchSave, which a touch replaces with its world position.
 */
#include "game/explore/PlayerCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace game {

bool PlayerCtrl::walkable = true;

void PlayerCtrl::beforeFirstFrame() {
    moveSpeed = 10;
    touchSave = transform().position().xy();
    playerRot = transform().localEuler();
}

void PlayerCtrl::physicsTick() {
    if (!walkable) {
        // The target follows the object while walking is off; otherwise the old walk would resume
        // as soon as walkable is true again.
        touchSave = transform().position().xy();
        return;
    }
    transform().setLocalEuler(playerRot);
    auto& input = engine().input();
    if (input.touchCount() > 0 && !input.isPointerOverWidget()) {
        auto& toWorld = engine().screen().screenToWorld;
        // With no converter, or no world point for the touch, the earlier target stays.
        if (toWorld)
            if (auto w = toWorld(input.touch(0).position)) touchOrigin = touchSave = w->xy();
    }
    const eng::Vec2 next = eng::moveTowards(transform().position().xy(), touchSave, moveSpeed * eng::frameTime());
    transform().setPosition(eng::Vec3(next, 0));
}

void PlayerCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<PlayerCtrl>("PlayerCtrl")
        .staticField("walkable", &PlayerCtrl::walkable)
        .field("touchOrigin", &PlayerCtrl::touchOrigin)
        .field("touchSave", &PlayerCtrl::touchSave)
        .field("playerRot", &PlayerCtrl::playerRot)
        .field("moveSpeed", &PlayerCtrl::moveSpeed);
}

}  // namespace game
