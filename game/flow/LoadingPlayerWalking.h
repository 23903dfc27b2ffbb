// The child walking on the loading screen: eight frames shown in a loop, 0.2 s each.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingPlayerWalking : public eng::Component {
public:
    static constexpr int kFrames = 8;
    static constexpr float kFrameSeconds = 0.2f;

    std::array<eng::SpriteRef, kFrames> sprites{};
    eng::Ref<eng::Image> player;

    /// Shows frame 1, 2 … 7, 0, 1 … until the loader scene is replaced.
    eng::Sequence Walking();

    static void describe();

protected:
    void beforeFirstFrame() override;
};

}  // namespace game
