/*
 * Turns a clip name from a scene file into a shared clip through AudioLibrary, and raises a failed
 * lookup as a FieldError carrying the library's reason.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioLibrary.h"

namespace eng {

const std::string& AudioClipRef::name() const {
    static const std::string none;
    return clip ? clip->name : none;
}

AudioClipRef AudioClipRef::named(const std::string& name) {
    std::string why;
    auto c = AudioLibrary::find(name, why);
    if (!c) throw FieldError(why);
    return {c};
}

void FieldTraits<AudioClipRef>::read(const json& j, AudioClipRef& v, LoadContext&) {
    if (j.is_null()) {
        v.clip.reset();
        return;
    }
    if (!j.is_string()) throw FieldError("expected the name of a sound clip, got " + describeJson(j));
    // named() throws before the assignment, so an unknown name leaves v as it was.
    v = AudioClipRef::named(j.get<std::string>());
}

}  // namespace eng
