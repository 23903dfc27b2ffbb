// A frame-sized target texture that a software renderer stretches big see-through pictures
// into before blending them over the frame. SDL's software renderer, asked to stretch and
// blend at once, makes a new scratch surface for every copy (megabytes allocated, zeroed and
// freed per picture per frame) and blends while resampling; stretching into a kept buffer and
// then blending pixel for pixel draws the same pixels in about a third of the time.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class StretchBuffer {
public:
    static constexpr int kWidth = 1920, kHeight = 1080;
    explicit StretchBuffer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StretchBuffer();
    StretchBuffer(const StretchBuffer&) = delete;
    StretchBuffer& operator=(const StretchBuffer&) = delete;

    /// The buffer (made on first use), or nullptr when the renderer cannot make one.
    SDL_Texture* texture();
    /// Called once a frame: a buffer unused for a few seconds is given back.
    void endFrame();
    bool held() const { return texture_ != nullptr; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool failed_ = false;
    int idleFrames_ = 0;
    bool usedThisFrame_ = false;
};

}  // namespace eng
