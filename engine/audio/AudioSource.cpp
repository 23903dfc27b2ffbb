#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      pitch(o.pitch) {}

AudioModule* AudioSource::audio() const { return engine().module<AudioModule>(); }
double AudioSource::now() const { return engine().clock().realTime(); }

double AudioSource::played() const {
    if (!started_) return 0;
    return ((paused_ ? pausedAt_ : now()) - startedAt_) * std::max(0.0f, pitch);
}

bool AudioSource::mayPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::warning(std::string("AudioSource on \"") + object().name() + "\": cannot " + what +
                 " while the source is switched off");
    return false;
}

void AudioSource::play() {
    if (!mayPlay("play")) return;
    if (!clip) {
        Log::warning("AudioSource on \"" + object().name() + "\": play without a clip");
        return;
    }
    AudioModule* a = audio();
    if (a && voice_) a->silence(voice_);
    playing_ = clip.clip;
    started_ = true;
    paused_ = false;
    startedAt_ = now();
    appliedLoop_ = loop;
    endsAt_ = loop ? kForever : playing_->length;
    pushedVolume_ = effectiveVolume();
    voice_ = a ? a->start(*playing_, object().name(), pushedVolume_, loop, false) : 0;
}

void AudioSource::stop() {
    AudioModule* a = audio();
    const bool sounding = isPlaying() || paused_ || !oneShots_.empty();
    if (a && sounding) {
        const std::string name = playing_ ? playing_->name : clip.name();
        a->stop(voice_, name, object().name());
        for (const OneShot& s : oneShots_) a->silence(s.voice);
    }
    oneShots_.clear();
    started_ = paused_ = false;
    voice_ = 0;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = now();
    if (AudioModule* a = audio()) a->pause(voice_, playing_->name, object().name());
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += now() - pausedAt_;
    if (AudioModule* a = audio()) a->resume(voice_, playing_->name, object().name());
}

void AudioSource::syncLoop() const {
    if (!started_ || loop == appliedLoop_) return;
    appliedLoop_ = loop;
    const double t = played(), length = playing_->length;
    if (loop) {
        endsAt_ = kForever;
    } else {
        // The pass that is sounding now still plays to its end.
        endsAt_ = length > 0 ? (std::floor(t / length) + 1) * length : 0;
    }
    if (AudioModule* a = audio()) a->endAfter(voice_, loop ? -1.0 : (endsAt_ - t) / std::max(0.01f, pitch));
}

bool AudioSource::isPlaying() const {
    syncLoop();
    return started_ && !paused_ && played() < endsAt_;
}

double AudioSource::time() const {
    if (!isPlaying() && !paused_) return 0;
    const double t = played(), length = playing_->length;
    return appliedLoop_ && length > 0 ? std::fmod(t, length) : std::min(t, length);
}

void AudioSource::setLoop(bool on) {
    loop = on;
    syncLoop();
}

void AudioSource::playOneShot(const AudioClipRef& c, float volumeScale) {
    if (!mayPlay("play a one-shot")) return;
    if (!c) {
        Log::warning("AudioSource on \"" + object().name() + "\": a one-shot without a clip");
        return;
    }
    AudioModule* a = audio();
    const float v = std::clamp(effectiveVolume() * volumeScale, 0.0f, 1.0f);
    const AudioModule::Voice voice = a ? a->start(*c.clip, object().name(), v, false, true) : 0;
    oneShots_.push_back(OneShot{voice, now() + c->length / std::max(0.01f, pitch)});
}

void AudioSource::playOneShotOp(std::string clipName) {
    try {
        playOneShot(AudioClipRef::named(clipName));
    } catch (const FieldError& e) {
        Log::error("AudioSource on \"" + object().name() + "\": " + e.what());
    }
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

// Keeps the device in line with fields the game sets directly, and forgets sounds that ended.
void AudioSource::lateTick() {
    const double t = now();
    std::erase_if(oneShots_, [t](const OneShot& s) { return s.endsAt <= t; });
    if (!started_) return;
    if (!paused_ && !isPlaying()) {
        started_ = false;
        voice_ = 0;
        return;
    }
    if (effectiveVolume() != pushedVolume_) {
        pushedVolume_ = effectiveVolume();
        if (AudioModule* a = audio()) a->setVolume(voice_, pushedVolume_);
    }
}

}  // namespace eng
