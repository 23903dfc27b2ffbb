/*
 * Plays one clip at a time on the owning object. play() and onEnable() go through start(), which
 * binds playback_ to the object and poses it at time 0; the module's per-frame advance() then
 * moves time_, fires events and applies the pose. current_ survives both stop() and the end of the
 * clip, and ranToEnd_ tells the two apart, so rewind() resumes only a clip that finished.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

// Animated() is built fresh so that tracked_ starts false; a copied true would make
// AnimationModule::track() skip the new component.
Animation::Animation(const Animation& o)
    : Component(o), Animated(), clips(o.clips), clip(o.clip), playAutomatically(o.playAutomatically) {}

const AnimationClipRef* Animation::find(const std::string& name) const {
    // The default clip wins over an entry of the same name in clips.
    if (clip && clip.name() == name) return &clip;
    for (const AnimationClipRef& c : clips)
        if (c && c.name() == name) return &c;
    return nullptr;
}

void Animation::start(const AnimationClipRef& c) {
    current_ = c.clip;
    playback_ = ClipPlayback(current_, object());
    time_ = 0;
    playing_ = true;
    ranToEnd_ = false;
    playback_.apply(0);
}

void Animation::play() {
    if (!clip) {
        Log::error("Animation on \"" + object().path() + "\" has no default clip to play");
        return;
    }
    start(clip);
}

bool Animation::play(const std::string& name) {
    const AnimationClipRef* c = find(name);
    if (!c) {
        Log::error("Animation on \"" + object().path() + "\" has no clip \"" + name + "\"");
        return false;
    }
    start(*c);
    return true;
}

void Animation::rewind(const std::string& name) {
    if (!current_ || current_->name != name) {
        if (!find(name)) Log::error("Animation on \"" + object().path() + "\" has no clip \"" + name + "\" to rewind");
        return;
    }
    rewind();
}

void Animation::rewind() {
    if (!current_) return;
    time_ = 0;
    if (ranToEnd_) {
        playing_ = true;
        ranToEnd_ = false;
    }
    playback_.apply(0);
}

void Animation::stop() {
    playing_ = false;
    ranToEnd_ = false;
    time_ = 0;
}

const std::string& Animation::currentClip() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

void Animation::advance(float gameDelta, float) {
    if (!playing_ || !current_) return;
    const double before = time_;
    time_ += gameDelta;
    playback_.fireEvents(before, time_);
    if (!playing_ || !isActiveAndEnabled()) return;  // an event stopped it or switched it off
    // With length 2 and time_ at 2.1, playing ends here, yet the apply below still runs at
    // clipTime 2, so the final pose is reached.
    if (!current_->loop && time_ >= current_->length) {
        playing_ = false;
        ranToEnd_ = true;
    }
    playback_.apply(current_->clipTime(time_));
}

void Animation::onEnable() {
    if (auto* m = engine().module<AnimationModule>()) m->track(*this);
    if (playAutomatically && clip) start(clip);
}

}  // namespace eng
