/*
 * Binds the animation and audio components to the names used by scene data, adds two script
 * commands that check which sounds were played, and installs the two modules in an engine.
 * Registration fills process-wide registries and needs no engine, while installation works on one
 * engine. The script commands look up the audio module only when they run, so they can be
 * registered before it is there, and both work on that module's recorder: one reads its play
 * counts, the other clears them.
 */
#include "engine/present/AudioAnimation.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptCommands.h"
#include "engine/core/Text.h"

namespace eng {
namespace {

// Entries made with field are bound to the member itself; those made with property get only a
// getter here, so state and normalizedTime report playback without a way to set it.
void registerAnimator(ComponentRegistry& r) {
    r.enumeration<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal},
                                                             {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    r.component<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("updateMode", &Animator::updateMode)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .property<AnimatorParameterValues>("parameters", [](const Animator& a) { return a.parameterValues(); })
        .property<std::string>("state", [](const Animator& a) { return a.currentState(); })
        .property<double>("normalizedTime", [](const Animator& a) { return a.normalizedTime(); })
        .method("setTrigger", &Animator::setTriggerOp)
        .method("resetTrigger", &Animator::resetTriggerOp)
        .method("play", &Animator::playOp);
}

// The cast on play selects the overload without arguments; playing a named clip is bound
// separately as playClip.
void registerAnimation(ComponentRegistry& r) {
    r.component<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .property<bool>("isPlaying", [](const Animation& a) { return a.isPlaying(); })
        .property<std::string>("current", [](const Animation& a) { return a.currentClip(); })
        .property<double>("time", [](const Animation& a) { return a.time(); })
        .method("play", static_cast<void (Animation::*)()>(&Animation::play))
        .method("playClip", &Animation::playClipOp)
        .method("rewind", &Animation::rewindOp)
        .method("stop", &Animation::stop);
}

// isPlaying and time are computed by the source, so they are bound through getters, unlike the
// plain settings above them.
void registerAudioSource(ComponentRegistry& r) {
    r.component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("pitch", &AudioSource::pitch)
        .property<bool>("isPlaying", [](const AudioSource& s) { return s.isPlaying(); })
        .property<double>("time", [](const AudioSource& s) { return s.time(); })
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("playOneShot", &AudioSource::playOneShotOp);
}

// expect-sound CLIP [COUNT]: CLIP has been started (plays and one-shots) at least once, or
// exactly COUNT times.
void registerExpectSound() {
    ScriptCommand c;
    c.minArgs = 1;
    c.maxArgs = 2;
    c.usage = "expect-sound CLIP [COUNT]";
    // Looks at the arguments alone, without needing an engine; an empty result means they are
    // fine.
    c.check = [](const std::vector<std::string>& a) -> std::string {
        if (a.size() > 1) {
            char* end = nullptr;
            const double n = std::strtod(a[1].c_str(), &end);
            // Empty text needs its own test because strtod then stops at the terminator, just as
            // after a full number. The end test rejects "3x", the floor test rejects "2.5", and
            // the negated range also rejects NaN, for which both comparisons are false. "1e3"
            // passes as 1000.
            if (a[1].empty() || *end != '\0' || !(n >= 0 && n <= 1000000) || std::floor(n) != n)
                return quotedText(a[1]) + " is not a count from 0 to 1000000 (usage: expect-sound CLIP [COUNT])";
        }
        std::string why;
        // An unknown clip is reported here with the lookup's own reason, so a misspelt name is not
        // mistaken for a sound that was not played.
        if (!AudioLibrary::find(a[0], why)) return why;
        return {};
    };
    // Returns nullopt when the expectation holds, otherwise the text of the failure.
    c.run = [](const std::vector<std::string>& a) -> std::optional<std::string> {
        AudioModule* m = Engine::exists() ? Engine::current().module<AudioModule>() : nullptr;
        if (!m) return "expected sound \"" + a[0] + "\", got no audio layer";
        const int got = m->recorder().plays(a[0]);
        if (a.size() > 1) {
            // For a count that passed the check the cast loses nothing: it is whole and at most
            // 1000000. A count of 0 asserts that the clip was not played.
            const int want = static_cast<int>(std::strtod(a[1].c_str(), nullptr));
            if (got == want) return std::nullopt;
            return "expected sound \"" + a[0] + "\" played " + std::to_string(want) + " times, got " +
                   std::to_string(got);
        }
        // Without a count a single play is enough, and further plays do no harm.
        if (got > 0) return std::nullopt;
        return "expected sound \"" + a[0] + "\" played, got no play of it";
    };
    ScriptCommands::add("expect-sound", std::move(c));
}

// forget-sounds: the plays so far are forgotten, so that expect-sound counts from here on (a
// whole-game script before each chapter's own piece).
void registerForgetSounds() {
    ScriptCommand c;
    c.minArgs = 0;
    c.maxArgs = 0;
    c.usage = "forget-sounds";
    c.run = [](const std::vector<std::string>&) -> std::optional<std::string> {
        AudioModule* m = Engine::exists() ? Engine::current().module<AudioModule>() : nullptr;
        if (!m) return "forget-sounds: no audio layer";
        // After this, a clip played twice before and once since satisfies expect-sound with a
        // count of 1, not 3.
        m->recorder().clear();
        return std::nullopt;
    };
    ScriptCommands::add("forget-sounds", std::move(c));
}

}  // namespace

void registerAnimationAndAudio() {
    auto& r = ComponentRegistry::instance();
    // These two names stand for the whole set, because the five registrations below run together;
    // returning here keeps a repeated call from adding the types and commands again.
    if (r.find("Animator") && r.find("AudioSource")) return;
    registerAnimator(r);
    registerAnimation(r);
    registerAudioSource(r);
    registerExpectSound();
    registerForgetSounds();
}

// Each module is looked for separately, so an engine that already has one of them gets just the
// other, and a repeated call adds nothing.
std::string installAnimationAndAudio(Engine& engine, const PresentationOptions& options) {
    if (!engine.module<AnimationModule>()) {
        engine.addModule(std::make_unique<AnimationModule>(engine));
        // Ownership has moved into the engine, so the module is fetched back from it. This runs
        // only for a module added here, not for one found in place.
        engine.module<AnimationModule>()->trackLive();
    }
    // The second constructor argument is true only if neither the presentation options nor the
    // engine's own options ask for headless running.
    if (!engine.module<AudioModule>())
        engine.addModule(std::make_unique<AudioModule>(engine, !options.headless && !engine.options().headless));
    return {};
}

}  // namespace eng
