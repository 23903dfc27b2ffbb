// The child with the basket in the fruit game: catches what falls into the basket and moves
// the game on from stage to stage.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Ch3_Player : public eng::Component {
public:
    /// The child, for the birds that walk it to its spot (set on creation).
    static inline eng::Ref<eng::SceneObject> playerTr;
    /// Fruit caught in the running stage (the turtle does not count).
    int fruitCount = 0;
    eng::AudioClipRef catchFruit;

    static void describe();

protected:
    void onCreate() override;
    void frameTick() override;
    void onTriggerEnter(const eng::Collision& c) override { catchLoad(c); }
    void onContactEnter(const eng::Collision& c) override { catchLoad(c); }

private:
    void catchLoad(const eng::Collision& c);
};

}  // namespace game
