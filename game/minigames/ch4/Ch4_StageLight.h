// The four stage lights of the firefly game: the light of the running stage comes on (and
// those of the stages before stay on).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

class Ch4_StageLight : public eng::Component {
public:
    /// The four lights, each an object with an image.
    std::array<eng::Ref<eng::SceneObject>, 4> myRenderer;
    /// 0 a light off, 1 a light on.
    std::array<eng::SpriteRef, 2> mySprite;
    /// The size of a light that is on.
    eng::Vec2 v2{55, 55};

    static void describe();

protected:
    void lateTick() override;
};

}  // namespace game
