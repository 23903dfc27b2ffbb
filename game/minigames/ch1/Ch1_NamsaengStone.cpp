/*
 * Passes the child's contact on to the turtle's animator, true while she touches it and false when
 * she leaves. Once she has fallen into the water, the animator is switched off, and the turtle
 * stops along with the sliding stones.
 */
#include "game/minigames/ch1/Ch1_NamsaengStone.h"

#include "engine/core/SceneObject.h"
#include "game/minigames/ch1/Ch1_GameManager.h"

namespace game {

void Ch1_NamsaengStone::beforeFirstFrame() {
    Ch1_Stone::beforeFirstFrame();
    if (!namsaengAnim) namsaengAnim = eng::refTo(object().getComponent<eng::Animator>());
}

void Ch1_NamsaengStone::frameTick() {
    if (Ch1_GameManager::isClearStopStone && namsaengAnim && namsaengAnim->enabled()) namsaengAnim->setEnabled(false);
}

void Ch1_NamsaengStone::onboard(const eng::Collision& c, bool on) {
    if (c.otherTag == "Ch1_player" && namsaengAnim) namsaengAnim->setBool("PlayerOnboard", on);
}

void Ch1_NamsaengStone::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch1_NamsaengStone>("Ch1_NamsaengStone");
    describeStoneFields(b).field("namsaengAnim", &Ch1_NamsaengStone::namsaengAnim);
}

}  // namespace game
