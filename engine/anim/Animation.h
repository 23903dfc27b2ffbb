// Animation: a plain clip player (no controller). Plays one of its clips at a time in game
// time, so it stands still while the clock scale is 0; rewinding the clip that played
// last starts it again from its beginning.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace eng {

class Animation : public Component, public Animated {
public:
    std::vector<AnimationClipRef> clips;
    AnimationClipRef clip;          ///< the default clip
    bool playAutomatically = true;  ///< play the default clip whenever the component becomes live

    Animation() = default;
    /// Copies the settings, not the playback.
    Animation(const Animation& o);

    /// Plays the default clip from its start.
    void play();
    /// Plays the clip `name` (the default or one of `clips`) from its start; false (logged)
    /// when there is no such clip.
    bool play(const std::string& name);
    /// Puts the clip `name` back to its start. When it is the clip that played last and it
    /// has run to its end, it plays again; a stopped clip stays stopped.
    void rewind(const std::string& name);
    /// Rewinds whatever clip played last.
    void rewind();
    /// Stops playing (the clip goes back to its start; the object keeps its last pose).
    void stop();
    bool isPlaying() const { return playing_; }
    /// Name of the clip that plays or played last ("" before any).
    const std::string& currentClip() const;
    /// Seconds into the current clip.
    double time() const { return time_; }

    void advance(float gameDelta, float realDelta) override;

    // Bound operations for scene files and animation events.
    void playClipOp(std::string name) { play(name); }
    void rewindOp(std::string name) { name.empty() ? rewind() : rewind(name); }

protected:
    void onEnable() override;

private:
    const AnimationClipRef* find(const std::string& name) const;
    void start(const AnimationClipRef& c);

    ClipPlayback playback_;
    std::shared_ptr<const AnimationClip> current_;
    double time_ = 0;
    bool playing_ = false;
    bool ranToEnd_ = false;
};

}  // namespace eng
