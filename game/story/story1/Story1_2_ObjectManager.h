// The stepping stones of "Story1-2": a touch from anywhere starts the game again.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story1_2_GameManager;

class Story1_2_ObjectManager : public eng::Component {
public:
    eng::Ref<eng::SceneObject> playerTr;
    /// Kept for the scene's tuning; a touch counts from anywhere.
    float range = 0;
    eng::Ref<Story1_2_GameManager> manager;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef objectTouch;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;
};

}  // namespace game
