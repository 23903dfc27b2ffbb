// The child of the stream game: one touch (or the key A) makes one jump to the next stone,
// launched by a physics impulse and finished by a straight move onto the landing point. The
// landing table decides, by the stone the child stands on and the state of the moving and
// turning stones, whether the jump lands on the next stone, somewhere else, or in the water.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Ch1_Player : public eng::Component {
public:
    enum class GameState { Playing = 0, Lose = 1, Win = 2, Nothing = 3 };

    /// Launch angle of a jump, degrees.
    float initialAngle = 50;
    /// Speed of the straight last part of a jump, units a second.
    float jumpSpeed = 6.5f;
    eng::Ref<eng::SceneObject> currentStone, nextStone;
    /// "Stones" and everything under it: stone k is element k, the far bank is stone 16.
    std::vector<eng::Ref<eng::SceneObject>> stones;
    /// Everything under "TempStones": landing points of jumps that go wrong.
    std::vector<eng::Ref<eng::SceneObject>> tmpStones;
    /// 0..3 standing (facing right, down, up, left), 4 jumping, 5 fallen into the water.
    std::vector<eng::SpriteRef> playerSprites;
    int nowStoneNum = 1;
    float middlePos_x = 0;
    /// The fall into the water has been handled once.
    bool isTemp = false;
    GameState gameState = GameState::Playing;
    eng::AudioClipRef jump, stepStone, stepNamsaeng, fallRiver, arriveLand;
    /// A new touch while a jump or the camera is under way: a gentle "not now".
    eng::AudioClipRef notNow;

    /// The landing point is this far below where the child stands.
    static constexpr float kStandHeight = 2.4f;
    static constexpr float kPollSeconds = 0.02f;
    static constexpr float kLandedPauseSeconds = 0.2f;
    static constexpr float kStepSoundDelay = 0.32f;
    static constexpr float kTurtleSoundEvery = 0.5f;
    static constexpr float kCameraSpeed = 7;
    static constexpr float kFallenScale = 0.8f;

    GameState GetGameState() const { return gameState; }
    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
    void onContactEnter(const eng::Collision& c) override { touching(c); }
    void onContactStay(const eng::Collision& c) override { touching(c); }

private:
    void Jump();
    /// The landing point for the jump from `nowStoneNum`; may decide a loss.
    eng::Vec3 landingPoint();
    /// A loss at temporary point k.
    eng::Vec3 failAt(size_t k);
    void advanceStoneCount();
    void detachFromStone();
    void launch(eng::Vec3 target);
    /// Into the water: the fallen picture, everything stops, no more gravity or collider.
    void fallIntoWater();
    void touching(const eng::Collision& c);
    eng::SceneObject* stone(size_t k) const;
    bool stoneSunk(size_t k) const;

    eng::Sequence PlayerAfterJump(eng::Vec3 landing);
    eng::Sequence StepStones();
    eng::Sequence NamsaengAudio();
    eng::Sequence SwipeCamera();

    eng::Ref<eng::Rigidbody2D> body_;
    eng::Ref<eng::BoxCollider2D> box_;
    eng::Ref<eng::SpriteRenderer> picture_;
    eng::Ref<eng::AudioSource> audio_;
};

}  // namespace game
