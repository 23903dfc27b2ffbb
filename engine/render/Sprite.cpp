/*
 * Turns sprite names in scene data into shared handles by way of the engine's sprite library.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteLibrary.h"

namespace eng {

void FieldTraits<SpriteRef>::read(const json& j, SpriteRef& v, LoadContext&) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) throw FieldError("expected a sprite name, got " + describeJson(j));
    // Looked up into a local first, so a failed read throws with `v` unchanged.
    SpriteRef s = findSprite(j.get<std::string>());
    if (!s) throw FieldError("no sprite named " + j.get<std::string>());
    v = std::move(s);
}

SpriteRef findSprite(const std::string& name) { return SpriteLibrary::forEngine().find(name); }

}  // namespace eng
