// A creature of the mole game: copied from a template into a hole, it rises out of it,
// stays a moment and goes back down, and can be caught by touching its head while it is
// up. The three kinds (fast, normal, slow) differ in their times and speeds; the normal
// mole can also be the turtle, which ends the play when touched.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Ch2_Mole : public eng::Component {
public:
    /// Units per second of its rise and descent.
    float moveSpeed = 0;
    /// Seconds above ground: rise, stay and descent together.
    float existTime = 0;
    /// This creature is the turtle (only a normal mole can be).
    bool isNamsaeng = false;
    /// Shown once it has been touched.
    eng::SpriteRef hitSprite;
    /// 1 + the index of the emerge point it stands on (0 while none matched).
    int holeNum = 0;
    /// Height of the head's top above the creature's origin.
    float offset = 2.75f;
    /// Where it was put (inside its hole), the head's top there, and the top of its rise.
    eng::Vec2 initPos{};
    float initHead = 0;
    eng::Vec2 moveTarget{};
    /// The emerge points: the children of "EmergePoints".
    std::vector<eng::Ref<eng::SceneObject>> holes;
    /// It has been caught.
    bool isCorrectTouch = false;
    /// Played when it comes out and when it is caught.
    eng::AudioClipRef emerge, hit;

    static constexpr float kOffset = 2.75f;
    static constexpr float kRiseAboveHead = 1.3f;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kCaughtSeconds = 1.0f;
    static constexpr float kTurtleSeconds = 0.3f;

    /// The sorting layer of the creatures that come out of emerge point `index`, or
    /// nullptr where the layer stays as the template has it.
    static const char* sortingLayerFor(int index);
    /// The first of this frame's touches that has just begun on the head, if any.
    static std::optional<size_t> firstTouchOn(std::span<const eng::Touch> touches,
                                              const std::function<bool(eng::Vec2)>& onHead);

    template <class T>
    static eng::TypeBuilder<T>& describeMoleFields(eng::TypeBuilder<T>& b) {
        return b.field("moveSpeed", &Ch2_Mole::moveSpeed)
            .field("existTime", &Ch2_Mole::existTime)
            .field("isNamsaeng", &Ch2_Mole::isNamsaeng)
            .field("hitSprite", &Ch2_Mole::hitSprite)
            .field("holeNum", &Ch2_Mole::holeNum)
            .field("offset", &Ch2_Mole::offset)
            .field("initPos", &Ch2_Mole::initPos)
            .field("initHead", &Ch2_Mole::initHead)
            .field("moveTarget", &Ch2_Mole::moveTarget)
            .field("holes", &Ch2_Mole::holes)
            .field("isCorrectTouch", &Ch2_Mole::isCorrectTouch)
            .field("emerge", &Ch2_Mole::emerge)
            .field("hit", &Ch2_Mole::hit);
    }

    /// The last frame in which a touch began on some creature's head.
    static inline uint64_t touchedFrame = 0;

protected:
    /// The kind's values, which override the scene's.
    virtual float kindExistTime() const = 0;
    virtual float kindMoveSpeed() const = 0;
    /// Only the normal mole keeps the scene's turtle mark and reacts as the turtle.
    virtual bool canBeTurtle() const { return false; }
    /// The turtle's own clip (normal mole only).
    virtual void playTurtleSound() {}

    void onCreate() override;
    void onEnable() override;
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<eng::SpriteRenderer> sr_;
    eng::Ref<eng::CapsuleCollider2D> capsule_;

    void collectEmergePoints();
    void chooseSortingLayer();
    /// Whether screen point `screen` is on its head now.
    bool touchedAt(eng::Vec2 screen) const;
    void onTouched();
    void adjustAfterTouch();
    eng::Sequence Movement();
    eng::Sequence Caught();
    eng::Sequence TurtleTouched();
};

}  // namespace game
