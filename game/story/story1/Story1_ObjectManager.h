// A touchable object of "Story1-1": a river creature that answers a touch from close by
// (its sound, its arrow goes out, it counts as asked), or the stepping stones "Bridge",
// whose touch at the last event, once every creature was asked, ends the scene.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story1_GameManager;

class Story1_ObjectManager : public eng::Component {
public:
    /// Touched within range.
    bool isClicked = false;
    /// The arrow that marks this creature.
    eng::Ref<eng::SceneObject> arrow;
    /// The child (the object tagged "PLAYER").
    eng::Ref<eng::SceneObject> player;
    eng::AudioClipRef objectTouch;
    eng::Ref<eng::AudioSource> _audio;
    eng::Ref<eng::SceneObject> manager;

    /// How close (3D distance) the child must be for a touch to count.
    static constexpr float kRange = 13;

    /// Switches the object's 2D collider off 0.5 s later: it cannot be touched again.
    eng::Sequence ColliderEnder();

    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;

private:
    Story1_GameManager* sceneManager() const;
    bool isBridge() const { return object().name() == "Bridge"; }
    bool isCreature() const;
};

}  // namespace game
