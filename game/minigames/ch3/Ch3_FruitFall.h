// The load a bird carries, drawn under it: the fruit, or the turtle when the next drop is
// the turtle. It goes as soon as the bird has reacted to a bark.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Ch3_FruitFall : public eng::Component {
public:
    /// 0 the fruit, 1 the turtle.
    std::vector<eng::SpriteRef> sprites;
    eng::Ref<eng::SpriteRenderer> myRenderer;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
    void onDisable() override;

private:
    eng::Vec3 scale_{1, 1, 1};
    bool scaleKept_ = false;
};

}  // namespace game
