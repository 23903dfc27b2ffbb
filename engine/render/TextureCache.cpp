/*
 * Hands out SDL textures keyed by picture file and pixel size, getting the pixels from a
 * PictureRasteriser. texture() looks for a held size that fits, may draw with another one while a
 * worker makes the right one, and otherwise takes the pixels at once. prepare() queues work early;
 * uploadPrepared(), finish() and texture() all pass new pixels to store(), whose entries in bytes_
 * and opaque_ are undone by trim() and releaseExcept(). Ages are measured in frames, so
 * beginFrame() has to run once a frame for trimming and steady sizes to work.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer) : TextureCache(renderer, Options()) {}

TextureCache::TextureCache(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      options_(std::move(options)),
      rasteriser_(std::make_unique<PictureRasteriser>(options_.workers, options_.diskCache,
                                                      PictureRasteriser::kDiskCacheBytes, options_.heldPixels)) {
    IMG_Init(IMG_INIT_PNG);  // once on this thread, before workers decode
}

TextureCache::~TextureCache() {
    rasteriser_.reset();
    for (auto& [_, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

int TextureCache::sizeBucket(float px) {
    // Written as a negation so that NaN also gives 8.
    if (!(px > 8)) return 8;
    if (px >= 4096) return 4096;
    // Rounds up to a quarter power of two: 100 px gives 4 x log2 = 26.58, so 27 steps, and 2^6.75
    // = 107.6 becomes 108. The 1e-4 keeps a size already on a step, such as 256, from being pushed
    // to the next by rounding error.
    const float steps = std::ceil(std::log2(px) * 4.0f - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

int TextureCache::exactSize(float px) {
    if (!(px > 8)) return 8;
    return px >= 4096 ? 4096 : static_cast<int>(std::lround(px));
}

float TextureCache::drawnSize(const Sprite& s, float edgeU, float edgeV) {
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // The axis scaled most decides: a 200 x 100 sprite drawn 100 x 100 has scales 0.5 and 1, so
    // the result is 200. Both sprite sides are divisors and must not be zero.
    return std::max(edgeU / w, edgeV / h) * std::max(w, h);
}

PictureRasteriser::Job TextureCache::jobFor(const Sprite& sprite, int bucket) {
    return {sprite.path, sprite.isVector, sprite.width >= sprite.height, bucket};
}

int TextureCache::bucketFor(const Sprite& sprite, float drawnPixels) {
    // Pictures that are not vectors share the single key size 0, whatever size they are drawn at.
    if (!sprite.isVector) return 0;
    const int bucket = sizeBucket(drawnPixels);
    // The cap is rounded up to a step too, so a cap of 100 allows 108.
    return sprite.maxRasterSize > 0 ? std::min(bucket, sizeBucket(static_cast<float>(sprite.maxRasterSize))) : bucket;
}

SDL_Texture* TextureCache::texture(const Sprite& sprite, float drawnPixels) {
    if (sprite.width <= 0 || sprite.height <= 0 || failed_.count(sprite.path)) return nullptr;
    const int bucket = bucketFor(sprite, drawnPixels);
    int make = bucket;  // the size made when none fits yet
    if (exactSizesFor(sprite)) {
        const int exact = exactSize(drawnPixels);
        if (auto it = textures_.find({sprite.path, exact}); it != textures_.end()) {
            it->second.lastUsed = frame_;
            return it->second.texture;
        }
        // Requesting the steady size does not end the search: a held step size, or the closest
        // size when stepping in is allowed, can still be drawn below until the exact one is
        // uploaded.
        if (const int steady = steadySize(sprite, exact)) {
            rasteriser_->request(jobFor(sprite, steady));
            make = steady;
        } else if (rasteriser_->pending(jobFor(sprite, exact))) {
            make = exact;  // prepared for this size: no other size is made meanwhile
        } else if (auto it = closestSize(sprite.path, exact);
                   it != textures_.end() && it->first.second >= exact && it->first.second <= 2 * exact) {
            // A size that keeps changing (a picture popping in) shrinks one a little larger
            // rather than have a new size made for every step of the way.
            it->second.lastUsed = frame_;
            return it->second.texture;
        }
    }
    if (auto it = textures_.find({sprite.path, bucket}); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const PictureRasteriser::Job job = jobFor(sprite, make);
    // Without workers nothing would make the right size in the background, so that case goes on to
    // take().
    if (options_.stepInWhileRasterising && options_.workers > 0)
        if (auto other = closestSize(sprite.path, make); other != textures_.end()) {
            rasteriser_->request(job);
            other->second.lastUsed = frame_;
            return other->second.texture;
        }
    ++thisFrame_.madeOnTheSpot;
    return store({sprite.path, make}, rasteriser_->take(job), sprite.name);
}

bool TextureCache::exactSizesFor(const Sprite& sprite) const {
    return options_.exactSizes && options_.workers > 0 && sprite.isVector;
}

int TextureCache::steadySize(const Sprite& sprite, int size) {
    Steady& s = steady_[sprite.path];
    // A new entry has lastFrame 0 while frame_ starts at 1, so a first draw is not mistaken for a
    // repeat.
    if (s.lastFrame == frame_) return 0;  // drawn twice in a frame: counted once
    // Frames of an animation are drawn in turns: a size counts as held while the picture is
    // drawn at nothing else and comes back within half a second.
    constexpr uint64_t kGapFrames = 30;
    // With steadyFrames at 20, a picture drawn at 300 in 20 frames, no more than 30 apart, returns
    // 300 on the 20th; a single draw at 301 starts the count again at 1.
    s.frames = s.size == size && frame_ - s.lastFrame <= kGapFrames ? s.frames + 1 : 1;
    s.size = size;
    s.lastFrame = frame_;
    return s.frames >= options_.steadyFrames ? size : 0;
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::closestSize(const std::string& path,
                                                                                     int size) {
    // The smallest size at least `size`, else the largest below it.
    auto it = textures_.lower_bound({path, size});
    // Keys sort by path, then size, so the candidates are neighbours. With 108 and 256 held,
    // asking for 150 finds 256 here, and asking for 300 finds 256 as the predecessor.
    if (it != textures_.end() && it->first.first == path) return it;
    if (it != textures_.begin() && std::prev(it)->first.first == path) return std::prev(it);
    return textures_.end();
}

SDL_Texture* TextureCache::anotherSize(const std::string& path) const {
    auto it = textures_.lower_bound({path, 0});
    return it != textures_.end() && it->first.first == path ? it->second.texture : nullptr;
}

// Shared by prepare() and finish(), so that both arrive at the same key for the same drawn size.
int TextureCache::preparedSize(const Sprite& sprite, float drawnPixels) const {
    return exactSizesFor(sprite) ? exactSize(drawnPixels) : bucketFor(sprite, drawnPixels);
}

void TextureCache::prepare(const Sprite& sprite, float drawnPixels) {
    if (options_.workers <= 0 || sprite.width <= 0 || sprite.height <= 0 || failed_.count(sprite.path)) return;
    const int bucket = preparedSize(sprite, drawnPixels);
    if (textures_.count({sprite.path, bucket})) return;
    // A finished job carries the path but no sprite name, so the first name seen for the file is
    // kept for uploadPrepared() to pass on.
    names_.emplace(sprite.path, sprite.name);
    rasteriser_->request(jobFor(sprite, bucket));
}

void TextureCache::finish(const Sprite& sprite, float drawnPixels) {
    if (sprite.width <= 0 || sprite.height <= 0 || failed_.count(sprite.path)) return;
    const int bucket = preparedSize(sprite, drawnPixels);
    if (textures_.count({sprite.path, bucket})) return;
    store({sprite.path, bucket}, rasteriser_->take(jobFor(sprite, bucket)), sprite.name);
}

void TextureCache::uploadPrepared(long pixelBudget) {
    for (auto& [job, result] : rasteriser_->takeFinished(pixelBudget)) {
        const Key key{job.path, job.bucket};
        // A result whose size is already held is dropped. Its surface is freed here because
        // store(), which otherwise does that, is not reached.
        if (textures_.count(key)) {
            if (result.surface) SDL_FreeSurface(result.surface);
            continue;
        }
        auto name = names_.find(job.path);
        store(key, result, name != names_.end() ? name->second : job.path);
    }
}

void TextureCache::finishPrepared() {
    // Waiting comes first because uploading only collects results that are already finished.
    rasteriser_->waitIdle();
    uploadPrepared(std::numeric_limits<long>::max());
}

// Takes over r.surface and frees it whether or not a texture results. The key must not be held
// yet: overwriting an entry would leak its texture and count its bytes twice.
SDL_Texture* TextureCache::store(const Key& key, PictureRasteriser::Result r, const std::string& spriteName) {
    SDL_Texture* t = nullptr;
    if (r.surface && r.opaque && options_.opaqueWithoutAlpha) {
        // Opaque ARGB8888 pixels are the same bytes as XRGB8888 ones: seen as those.
        SDL_Surface* same = SDL_CreateRGBSurfaceWithFormatFrom(r.surface->pixels, r.surface->w, r.surface->h, 32,
                                                               r.surface->pitch, SDL_PIXELFORMAT_RGB888);
        if (same) {
            // The wrapper only borrows the pixels of r.surface, so that surface has to outlive it,
            // and freeing the wrapper leaves the pixels for the fallback below.
            t = SDL_CreateTextureFromSurface(renderer_, same);
            SDL_FreeSurface(same);
        }
    }
    if (!t && r.surface) t = SDL_CreateTextureFromSurface(renderer_, r.surface);
    const size_t bytes = r.surface ? static_cast<size_t>(r.surface->w) * static_cast<size_t>(r.surface->h) * 4 : 0;
    if (r.surface) SDL_FreeSurface(r.surface);
    if (!t) {
        // Failure is recorded per file, not per size, and is never cleared: later calls for this
        // path at any size return early, which also keeps the warning from repeating.
        failed_.insert(key.first);
        Log::warning("cannot draw the picture \"" + spriteName + "\" (" + key.first +
                     "): " + (r.error.empty() ? SDL_GetError() : r.error));
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++thisFrame_.texturesMade;
    thisFrame_.pixelsMade += static_cast<long>(bytes / 4);
    textures_[key] = {t, r.opaque, bytes, frame_};
    opaque_[t] = r.opaque;
    bytes_ += bytes;
    return t;
}

bool TextureCache::isOpaque(SDL_Texture* texture) const {
    auto it = opaque_.find(texture);
    // A texture this cache does not know counts as not opaque, so it gets blended.
    return it != opaque_.end() && it->second;
}

bool TextureCache::holds(const std::string& path) const { return anotherSize(path) != nullptr; }

void TextureCache::trim(size_t budget) {
    while (bytes_ > budget) {
        // The texture drawn least recently, not drawn in this frame or the last; those kept
        // longer count as drawn after all the others.
        auto oldest = textures_.end();
        bool oldestKept = false;
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            // In frame 10, textures last used in frame 9 or 10 are skipped and one from frame 8
            // may go.
            if (it->second.lastUsed + 1 >= frame_) continue;
            const bool kept = keptLonger_.count(it->first.first) > 0;
            // Being kept longer outweighs age: an ordinary texture last used in frame 7 goes
            // before a kept one from frame 2.
            if (oldest == textures_.end() || (oldestKept && !kept) ||
                (oldestKept == kept && it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
                oldestKept = kept;
            }
        }
        // The total can therefore stay above the budget.
        if (oldest == textures_.end()) return;  // everything is in use
        // Removed along with the texture, or opaque_ would keep a destroyed pointer as a key.
        opaque_.erase(oldest->second.texture);
        bytes_ -= oldest->second.bytes;
        SDL_DestroyTexture(oldest->second.texture);
        textures_.erase(oldest);
    }
}

void TextureCache::releaseExcept(const std::set<std::string>& keepPaths) {
    // A picture dropped here starts its steady count afresh when it is drawn again. keptLonger_
    // has no say in this method, so those paths must be in keepPaths to survive.
    std::erase_if(steady_, [&](const auto& s) { return !keepPaths.count(s.first); });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (keepPaths.count(it->first.first)) {
            ++it;
            continue;
        }
        opaque_.erase(it->second.texture);
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

}  // namespace eng
