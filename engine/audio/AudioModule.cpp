#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioModule::AudioModule(Engine& engine, bool openDevice) : engine_(engine) {
    AudioLibrary::clear();  // this engine's folders are indexed afresh
    if (!openDevice) return;
    std::string why;
    output_ = MixerOutput::open(why);
    if (!output_) Log::warning("audio: no sound device (" + why + "); sounds are only recorded");
}

AudioModule::~AudioModule() = default;

void AudioModule::note(SoundEvent::Kind kind, const std::string& clip, const std::string& who, float volume,
                       bool loop) {
    recorder_.record(SoundEvent{kind, clip, who, engine_.clock().gameTime(), volume, loop});
}

AudioModule::Voice AudioModule::start(const AudioClip& clip, const std::string& who, float volume, bool loop,
                                      bool oneShot) {
    note(oneShot ? SoundEvent::Kind::OneShot : SoundEvent::Kind::Play, clip.name, who, volume, loop && !oneShot);
    return output_ ? output_->play(clip, volume, loop && !oneShot) : 0;
}

void AudioModule::stop(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Stop, clip, who, 0, false);
    silence(v);
}

void AudioModule::pause(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Pause, clip, who, 0, false);
    if (output_) output_->pause(v);
}

void AudioModule::resume(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Resume, clip, who, 0, false);
    if (output_) output_->resume(v);
}

void AudioModule::inFrontChanged(bool inFront) {
    held_ = !inFront;
    Log::info(held_ ? "sound: held while the game is not in front" : "sound: goes on");
    if (!output_) return;
    if (held_)
        output_->holdAll();
    else
        output_->releaseAll();
}

void AudioModule::silence(Voice v) {
    if (output_) output_->stop(v);
}

void AudioModule::setVolume(Voice v, float volume) {
    if (output_) output_->setVolume(v, volume);
}

void AudioModule::endAfter(Voice v, double seconds) {
    if (output_) output_->endAfter(v, seconds);
}

}  // namespace eng
