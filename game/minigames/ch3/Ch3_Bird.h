// A bird of the fruit game, copied from its template at the first start point. It first
// waits while the child walks to its spot, then flies back and forth above the field
// carrying its load; at the dog's bark it drops the load from its "MousePos" point, cries,
// flies off and is replaced by the next bird.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Ch3_Bird : public eng::Component {
public:
    float speed = 0;
    /// The point flown to.
    eng::Vec3 nextPos{20, 5.58f, 0};
    bool isBirdFly = false;
    /// The load has been dropped: the bird leaves.
    bool isBirdStop = false;
    /// Templates of the falling fruit and the falling turtle.
    eng::Ref<eng::SceneObject> fruit, namsaeng;
    /// The spots the child walks to (the children of "PlayerMovePoint").
    std::vector<eng::Ref<eng::SceneObject>> movePoints;
    /// The child's walking speed.
    float playerSpeed = 5;
    /// The child's animation ("Pomuri").
    eng::Ref<eng::Animator> playerAnim;
    /// The bird has reacted to a bark and its load is falling.
    static inline bool isBarked = false;
    /// Its cry after the drop, and the child's steps.
    eng::AudioClipRef bird, walk;

    /// Where the birds turn, and the x beyond which a leaving bird stops.
    static constexpr float kTurnX = 19.33f;
    /// The drop point's height for a sprite of the birds' flight, or a negative number.
    static float dropHeight(const std::string& spriteName);

    eng::Sequence walkToSpot();
    eng::Sequence leave();
    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    void dropLoad();
    void turnAtEdges();
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<eng::SpriteRenderer> renderer_;
    eng::Ref<eng::SceneObject> mousePos_;
};

}  // namespace game
