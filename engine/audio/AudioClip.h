// A sound clip: a WAV or Ogg file found by name, with its length read from the file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Registry.h"

namespace eng {

class AudioClip {
public:
    std::string name;  ///< the file name without its extension ("footstep")
    std::string path;
    double length = 0;  ///< seconds
};

/// A clip named in a scene file: its name, or null for none. An unknown name is a
/// scene-file error that names the clip.
struct AudioClipRef {
    std::shared_ptr<const AudioClip> clip;
    explicit operator bool() const { return clip != nullptr; }
    const AudioClip* operator->() const { return clip.get(); }
    const std::string& name() const;
    /// The clip `name` from the audio library; throws FieldError when there is none.
    static AudioClipRef named(const std::string& name);
};

template <>
struct FieldTraits<AudioClipRef> {
    static void read(const json& j, AudioClipRef& v, LoadContext&);
    static json write(const AudioClipRef& v) { return v ? json(v.name()) : json(); }
};

}  // namespace eng
