/*
 * Keeps stoneState in step with the stone's own picture: Watch polls the sprite renderer every
 * 0.02 s and reports Sank while it is switched off. Once isClearStopStone is set, Watch also
 * switches the animator off, but goes on polling.
 */
#include "game/minigames/ch1/Ch1_SinkingStone.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/ch1/Ch1_GameManager.h"

namespace game {

void Ch1_SinkingStone::beforeFirstFrame() {
    Ch1_Stone::beforeFirstFrame();
    stoneState = State::Notsank;
    startSequence(Watch(), "Watch");
}

eng::Sequence Ch1_SinkingStone::Watch() {
    for (;;) {
        const eng::SpriteRenderer* picture = object().getComponent<eng::SpriteRenderer>();
        // A stone without a sprite renderer counts as not sunk.
        stoneState = picture && !picture->enabled() ? State::Sank : State::Notsank;
        if (Ch1_GameManager::isClearStopStone)
            if (eng::Animator* anim = object().getComponent<eng::Animator>()) anim->setEnabled(false);
        co_await eng::waitSeconds(kPollSeconds);
    }
}

void Ch1_SinkingStone::describe() {
    auto& reg = eng::ComponentRegistry::instance();
    reg.enumeration<State>("Ch1_SinkingStone.State", {{"Notsank", State::Notsank}, {"Sank", State::Sank}});
    auto b = reg.component<Ch1_SinkingStone>("Ch1_SinkingStone");
    describeStoneFields(b).field("stoneState", &Ch1_SinkingStone::stoneState);
}

}  // namespace game
