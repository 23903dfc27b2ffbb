#include "game/story/story6/Story6_Background.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace game {

void Story6_Background::beforeFirstFrame() {
    if (!_renderer) _renderer = refTo(object().getComponent<eng::ScrollingTexture>());
}

void Story6_Background::frameTick() {
    // One whole picture further shows the same picture: keeping the offset below 1 keeps
    // its precision however long the scene runs.
    target_offset = std::fmod(target_offset + engine().clock().frameTime() * speed, 1.0f);
    if (_renderer) _renderer->setTextureOffset({target_offset, 0});
}

void Story6_Background::describe() {
    eng::ComponentRegistry::instance()
        .component<Story6_Background>("Story6_Background")
        .field("speed", &Story6_Background::speed)
        .field("_renderer", &Story6_Background::_renderer)
        .field("target_offset", &Story6_Background::target_offset);
}

}  // namespace game
