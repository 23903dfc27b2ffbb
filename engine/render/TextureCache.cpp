#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [_, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

int TextureCache::sizeBucket(float px) {
    if (!(px > 8)) return 8;
    if (px >= 4096) return 4096;
    const float steps = std::ceil(std::log2(px) * 4.0f - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

SDL_Texture* TextureCache::texture(const Sprite& sprite, float drawnPixels) {
    if (sprite.width <= 0 || sprite.height <= 0 || failed_.count(sprite.path)) return nullptr;
    const int bucket = sprite.isVector ? sizeBucket(drawnPixels) : 0;
    auto key = std::make_pair(sprite.path, bucket);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* t = load(sprite, bucket);
    if (!t) {
        failed_.insert(sprite.path);
        Log::warning("cannot draw the picture \"" + sprite.name + "\" (" + sprite.path + "): " + SDL_GetError());
        return nullptr;
    }
    textures_[key] = t;
    return t;
}

SDL_Texture* TextureCache::load(const Sprite& sprite, int bucket) {
    SDL_Surface* surface = nullptr;
    if (sprite.isVector) {
        SDL_RWops* rw = SDL_RWFromFile(sprite.path.c_str(), "rb");
        if (!rw) return nullptr;
        // The larger side gets the bucket size; the other follows the picture's aspect.
        const bool wide = sprite.width >= sprite.height;
        surface = IMG_LoadSizedSVG_RW(rw, wide ? bucket : 0, wide ? 0 : bucket);
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(sprite.path.c_str());
    }
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace eng
