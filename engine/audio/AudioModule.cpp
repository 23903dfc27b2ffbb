/*
 * Records the sounds the game starts, stops, pauses or resumes, and drives the mixer when a device
 * opened. start(), stop(), pause() and resume() call note() before they touch the device, so the
 * recording does not depend on having one. output_ is null without a device and is tested before
 * each use. voices_ keeps the volume the game asked for, from which heard() works out the device
 * volume again when the player's settings change.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioModule::AudioModule(Engine& engine, bool openDevice) : engine_(engine) {
    AudioLibrary::clear();  // this engine's folders are indexed afresh
    readMusicList();
    if (!openDevice) return;
    std::string why;
    output_ = MixerOutput::open(why);
    if (!output_) Log::warning("audio: no sound device (" + why + "); sounds are only recorded");
}

AudioModule::~AudioModule() = default;

void AudioModule::readMusicList() {
    const std::string path = (std::filesystem::path(engine_.options().assetsDir) / "project" / "audio.json").string();
    std::ifstream in(path);
    if (!in) return;  // no list: every clip is an effect
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and ends in the warning below. is_object() is tested before value(), which throws on other
    // types.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.value("music", nlohmann::json::array()).is_array()) {
        Log::warning(path + ": expected {\"music\": [clip names]}; every clip counts as an effect");
        return;
    }
    for (const auto& name : j.value("music", nlohmann::json::array()))
        if (name.is_string()) musicClips_.insert(name.get<std::string>());
}

float AudioModule::heard(const std::string& clip, float volume) const {
    if (volumes_.muted) return 0;
    const float kind = isMusic(clip) ? volumes_.music : volumes_.effects;
    // The player's setting is clamped before the product and the result after it: volume 0.5 with
    // effects at 0.8 gives 0.4, while volume 2 gives 1.6 and is cut to 1.
    return std::clamp(volume * std::clamp(kind, 0.0f, 1.0f), 0.0f, 1.0f);
}

void AudioModule::setVolumes(const SoundVolumes& v) {
    volumes_ = v;
    Log::info("sound: music " + std::to_string(static_cast<int>(v.music * 100 + 0.5f)) + " %, effects " +
              std::to_string(static_cast<int>(v.effects * 100 + 0.5f)) + " %" + (v.muted ? ", sound off" : ""));
    if (!output_) return;
    // Starts from the game's own volume, not from the one last heard, so changes do not add up and
    // a muted sound gets its level back.
    for (auto& [voice, s] : voices_) output_->setVolume(voice, heard(s.clip, s.volume));
}

void AudioModule::note(SoundEvent::Kind kind, const std::string& clip, const std::string& who, float volume,
                       bool loop) {
    recorder_.record(SoundEvent{kind, clip, who, engine_.clock().gameTime(), volume, heard(clip, volume), loop});
}

AudioModule::Voice AudioModule::start(const AudioClip& clip, const std::string& who, float volume, bool loop,
                                      bool oneShot) {
    // A one-shot does not loop, whatever the caller passed, and is noted that way.
    note(oneShot ? SoundEvent::Kind::OneShot : SoundEvent::Kind::Play, clip.name, who, volume, loop && !oneShot);
    // 0 means no voice. voices_ never holds it, so a later setVolume() with it does nothing.
    if (!output_) return 0;
    // Sounds that have ended are forgotten now and then.
    if (voices_.size() > 64) std::erase_if(voices_, [this](const auto& e) { return !output_->sounding(e.first); });
    const Voice v = output_->play(clip, heard(clip.name, volume), loop && !oneShot);
    if (v) voices_[v] = {clip.name, volume};
    return v;
}

void AudioModule::stop(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Stop, clip, who, 0, false);
    silence(v);
}

void AudioModule::pause(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Pause, clip, who, 0, false);
    // The entry in voices_ stays, so a change of the player's volumes also reaches a paused voice.
    if (output_) output_->pause(v);
}

void AudioModule::resume(Voice v, const std::string& clip, const std::string& who) {
    note(SoundEvent::Kind::Resume, clip, who, 0, false);
    if (output_) output_->resume(v);
}

void AudioModule::inFrontChanged(bool inFront) {
    // Set even without a device, so held() answers the same in a run that only records.
    held_ = !inFront;
    Log::info(held_ ? "sound: held while the game is not in front" : "sound: goes on");
    if (!output_) return;
    if (held_)
        output_->holdAll();
    else
        output_->releaseAll();
}

void AudioModule::silence(Voice v) {
    // Once the entry is gone, setVolumes() no longer addresses this voice. Nothing is noted here;
    // stop() adds the note and then comes through here.
    voices_.erase(v);
    if (output_) output_->stop(v);
}

void AudioModule::setVolume(Voice v, float volume) {
    auto it = voices_.find(v);
    if (it == voices_.end() || !output_) return;
    // Stored before scaling, so the next setVolumes() starts from this volume.
    it->second.volume = volume;
    output_->setVolume(v, heard(it->second.clip, volume));
}

void AudioModule::endAfter(Voice v, double seconds) {
    if (output_) output_->endAfter(v, seconds);
}

}  // namespace eng
