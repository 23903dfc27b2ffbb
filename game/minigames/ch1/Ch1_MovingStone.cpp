/*
 * Slides the stone in the physics tick towards a target that swaps ends when reached, and halts it
 * once the child has fallen. On contact the child is parented to the stone and so travels with it
 * until her next jump. Ch1_Player reads mover and overMiddle to judge her jumps.
 */
#include "game/minigames/ch1/Ch1_MovingStone.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/minigames/ch1/Ch1_GameManager.h"

namespace game {

void Ch1_MovingStone::beforeFirstFrame() {
    Ch1_Stone::beforeFirstFrame();
    mover = false;
    overMiddle = false;
    initXPos = transform().position().x;
    pos = transform().position().xy() - eng::Vec2(kFirstStep, 0);
    moveSpeed = 3;
}

void Ch1_MovingStone::physicsTick() {
    if (Ch1_GameManager::isClearStopStone) return;
    const eng::Vec3 here = transform().position();
    const eng::Vec2 next = eng::moveTowards(here.xy(), pos, moveSpeed * engine().clock().frameTime());
    transform().setPosition(eng::Vec3(next, here.z));
    if (eng::nearlyEqual(next, pos)) {
        // A stone starting at x = 10 heads for 9, then 12.5, then 9 again.
        pos.x += mover ? -kTravel : kTravel;
        mover = !mover;
    }
    overMiddle = transform().position().x >= initXPos - kMiddleOffset;
}

void Ch1_MovingStone::carry(const eng::Collision& c) {
    if (c.otherTag != "Ch1_player" || !c.other) return;
    // Contact is reported repeatedly, so the parent is set only when it differs.
    if (c.other->parent() != &object()) c.other->setParent(&object(), true);
}

void Ch1_MovingStone::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch1_MovingStone>("Ch1_MovingStone");
    describeStoneFields(b)
        .field("initXPos", &Ch1_MovingStone::initXPos)
        .field("pos", &Ch1_MovingStone::pos)
        .field("moveSpeed", &Ch1_MovingStone::moveSpeed)
        .field("mover", &Ch1_MovingStone::mover)
        .field("overMiddle", &Ch1_MovingStone::overMiddle);
}

}  // namespace game
