// A picture that slides sideways without end (the view from the moving train): every frame
// its texture offset moves on by `speed` picture widths a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ScrollingTexture.h"

namespace game {

class Story6_Background : public eng::Component {
public:
    /// Picture widths per second.
    float speed = 0.3f;
    eng::Ref<eng::ScrollingTexture> _renderer;

    float offset() const { return target_offset; }

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    float target_offset = 0;
};

}  // namespace game
