// The mole of the cornfield scenes. On enable it comes up at one of its emerge spots,
// chosen at random; in the scenes after the mole game the child and the dog start at the
// spot where the mole was found last. A touch from close by finds it ("Story2-1" and
// "Story2-2").
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class Story2_MoleCtrl : public eng::Component {
public:
    /// Where the mole can come up (at least four).
    std::vector<eng::Ref<eng::SceneObject>> emergeSpots;
    /// Where the child stands beside each emerge spot in the later scenes.
    std::vector<eng::Ref<eng::SceneObject>> charSpots;
    /// The mole's look at each emerge spot.
    std::vector<eng::SpriteRef> list;
    /// The emerge spot chosen on enable.
    int random = 0;
    eng::Ref<eng::SceneObject> player, dog;
    /// How close the child must be for a touch to find the mole.
    float range = 15;

    static constexpr float kRange = 15;
    static constexpr int kSpots = 4;

    static void describe();

protected:
    void onEnable() override;
    void onObjectTouch() override;

private:
    void placeFigures(int spot);
};

}  // namespace game
