/*
 * Makes one render-target texture on demand and destroys it after a long idle stretch: texture()
 * marks the use, endFrame() counts the frames without one.
 */
#include "engine/render/StretchBuffer.h"

#include <SDL.h>

namespace eng {
namespace {
constexpr int kIdleFramesKept = 300;  // five seconds at 60 frames a second
}

StretchBuffer::~StretchBuffer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* StretchBuffer::texture() {
    usedThisFrame_ = true;
    if (texture_ || failed_) return texture_;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!texture_) {
        // Stays set for the object's life, so creation is not retried every frame.
        failed_ = true;  // drawn the slow way from now on
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

void StretchBuffer::endFrame() {
    idleFrames_ = usedThisFrame_ ? 0 : idleFrames_ + 1;
    usedThisFrame_ = false;
    // The 301st unused frame in a row frees it.
    if (texture_ && idleFrames_ > kIdleFramesKept) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
}

}  // namespace eng
