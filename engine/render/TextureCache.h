// Textures of sprites for one SDL renderer: SVGs rasterised at the size they are drawn
// (one texture per size step), PNGs loaded once. A picture that cannot be loaded is
// reported once and then draws nothing.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;

    /// The texture for `sprite` drawn with its larger side `drawnPixels` long on screen,
    /// or nullptr when it cannot be drawn.
    SDL_Texture* texture(const Sprite& sprite, float drawnPixels);

    /// The rasterisation size for a drawn size: steps of about 19 % (2^(1/4)) between 8 and
    /// 4096 pixels, always at least the drawn size (up to the cap), so pictures stay sharp.
    static int sizeBucket(float drawnPixels);
    size_t textureCount() const { return textures_.size(); }

private:
    SDL_Texture* load(const Sprite& sprite, int bucket);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textures_;
    std::set<std::string> failed_;
};

}  // namespace eng
