#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // Every sound of the game is mono and nothing is panned: mixing in mono keeps decoded
    // clips at the size of their files (a stereo mix holds each one twice over, and SDL_mixer
    // keeps the room its conversion needed, four times the file), and SDL spreads the mix
    // over the device's speakers.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick of the pause: one paused in SDL's very
    // first millisecond would count as not paused and keep playing.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    out->owner_.assign(kChannels, 0);
    out->gamePaused_.assign(kChannels, false);
    return out;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    for (auto& [_, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end()) {
        it->second.lastPlay = ++plays_;
        return it->second.chunk;
    }
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (!c) Log::error("sound clip \"" + clip.name + "\" cannot be decoded: " + Mix_GetError());
    chunks_[clip.path] = {c, ++plays_};  // a failed file is not tried again
    trim(c);
    return c;
}

size_t MixerOutput::chunkBytes() const {
    size_t sum = 0;
    for (auto& [_, c] : chunks_)
        if (c.chunk) sum += c.chunk->alen;
    return sum;
}

bool MixerOutput::playing(const Mix_Chunk* c) const {
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == c) return true;
    return false;
}

void MixerOutput::trim(const Mix_Chunk* keep) {
    for (size_t total = chunkBytes(); total > budget_;) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
            if (it->second.chunk && it->second.chunk != keep && !playing(it->second.chunk) &&
                (oldest == chunks_.end() || it->second.lastPlay < oldest->second.lastPlay))
                oldest = it;
        if (oldest == chunks_.end()) return;  // everything else is playing
        total -= oldest->second.chunk->alen;
        Mix_FreeChunk(oldest->second.chunk);
        chunks_.erase(oldest);
    }
}

MixerOutput::Voice MixerOutput::play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 && static_cast<int>(owner_.size()) < kMaxChannels) {
        owner_.resize(std::min<size_t>(owner_.size() * 2, kMaxChannels), 0);
        gamePaused_.resize(owner_.size(), false);
        Mix_AllocateChannels(static_cast<int>(owner_.size()));
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(owner_.size())) {
        Log::warning("sound clip \"" + clip.name + "\" not played: every mixer channel is busy");
        return 0;
    }
    Mix_Volume(ch, mixVolume(volume));
    const Voice v = next_++;
    owner_[static_cast<size_t>(ch)] = v;
    gamePaused_[static_cast<size_t>(ch)] = false;
    if (held_) Mix_Pause(ch);
    return v;
}

int MixerOutput::channelOf(Voice v) const {
    if (v == 0) return -1;
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch] == v) return static_cast<int>(ch);
    return -1;
}

void MixerOutput::stop(Voice v) {
    const int ch = channelOf(v);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[static_cast<size_t>(ch)] = 0;
    gamePaused_[static_cast<size_t>(ch)] = false;
}

void MixerOutput::pause(Voice v) {
    if (int ch = channelOf(v); ch >= 0) {
        Mix_Pause(ch);
        gamePaused_[static_cast<size_t>(ch)] = true;
    }
}

void MixerOutput::resume(Voice v) {
    if (int ch = channelOf(v); ch >= 0) {
        gamePaused_[static_cast<size_t>(ch)] = false;
        if (!held_) Mix_Resume(ch);
    }
}

void MixerOutput::holdAll() {
    held_ = true;
    Mix_Pause(-1);
}

void MixerOutput::releaseAll() {
    held_ = false;
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (!gamePaused_[ch]) Mix_Resume(static_cast<int>(ch));
}

bool MixerOutput::sounding(Voice v) const {
    const int ch = channelOf(v);
    return ch >= 0 && Mix_Playing(ch);
}

void MixerOutput::setVolume(Voice v, float volume) {
    if (int ch = channelOf(v); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerOutput::endAfter(Voice v, double seconds) {
    if (int ch = channelOf(v); ch >= 0)
        Mix_ExpireChannel(ch, seconds < 0 ? -1 : std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

}  // namespace eng
