// Textures of sprites for one SDL renderer: SVGs rasterised at the size they are drawn
// (one texture per size step), PNGs loaded once. A picture that cannot be loaded is
// reported once and then draws nothing. Pictures can be prepared ahead (on worker
// threads when the cache has them) and the textures of sprites a new scene does not use
// are released on a scene change.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/render/PictureRasteriser.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextureCache {
public:
    struct Options {
        /// Worker threads that prepare pictures (0: prepare() does nothing, pictures are made
        /// when first drawn).
        int workers = 0;
        /// A picture asked for at a size that is not ready yet, while another size of it is,
        /// draws with that other size until its own is ready (a window); otherwise drawing
        /// waits for the exact size, so every frame shows exactly the same (headless).
        bool stepInWhileRasterising = false;
        /// A folder for finished pixels that outlives the process ("" for none).
        std::string diskCache;
        /// Pictures are made at exactly the size they are prepared for, or drawn at for a
        /// while (a size held for `steadyFrames` draws, each within half a second of the last:
        /// an animation's pictures are drawn in turns), so that they are copied
        /// pixel for pixel; sizes that keep changing (a pulsing picture) use the size steps.
        /// For software renderers, which pay for every scaled pixel: a picture's size cap
        /// (`maxRasterSize`, for renderers that scale for free) is not used then. Needs workers.
        bool exactSizes = false;
        int steadyFrames = 20;
        /// Textures of opaque pictures are made without alpha (XRGB8888, the same bytes). A
        /// software renderer drawing into XRGB pixels copies those row by row, and converts
        /// ARGB ones pixel by pixel.
        bool opaqueWithoutAlpha = false;
        /// Pixels the workers hold at most, made and not yet turned into textures (0: no
        /// bound): a scene's pictures are made a few at a time as they are uploaded.
        long heldPixels = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(SDL_Renderer* renderer, Options options);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;

    /// The texture for `sprite` drawn with its larger side `drawnPixels` long on screen,
    /// or nullptr when it cannot be drawn.
    SDL_Texture* texture(const Sprite& sprite, float drawnPixels);
    /// Whether every pixel of the texture is fully opaque (it may be drawn without blending).
    bool isOpaque(SDL_Texture* texture) const;
    /// Starts making the texture for that size in the background, if it is not there yet.
    void prepare(const Sprite& sprite, float drawnPixels);
    /// Makes the texture `prepare` asked for now, if it is not there yet (waiting for the
    /// worker that has it, or making it on this thread).
    void finish(const Sprite& sprite, float drawnPixels);
    /// Turns pictures the workers finished into textures, about `pixelBudget` pixels of
    /// them (at least one picture); call once a frame on the renderer's thread.
    void uploadPrepared(long pixelBudget);
    /// Waits for every prepared picture and turns them all into textures.
    void finishPrepared();
    /// Marks the start of a frame: textures drawn from now on count as used in it.
    void beginFrame() {
        ++frame_;
        thisFrame_ = {};
    }
    /// What this frame has cost so far: textures made (from finished pixels) and pictures
    /// that had to be made on the spot because no size of them was ready.
    struct FrameWork {
        int texturesMade = 0;
        long pixelsMade = 0;
        int madeOnTheSpot = 0;
    };
    const FrameWork& frameWork() const { return thisFrame_; }
    /// Releases textures used least recently, never one drawn in this frame or the last,
    /// until at most `bytes` are held.
    void trim(size_t bytes);
    /// Releases every texture whose picture file is not in `keep`.
    void releaseExcept(const std::set<std::string>& keepPaths);
    /// Textures of these picture files (those of the objects that live across scenes: the
    /// diary, the dialogue box) are trimmed only once no other texture can go.
    void keepLonger(std::set<std::string> paths) { keptLonger_ = std::move(paths); }

    /// The rasterisation size for a drawn size: steps of about 19 % (2^(1/4)) between 8 and
    /// 4096 pixels, always at least the drawn size (up to the cap), so pictures stay sharp.
    static int sizeBucket(float drawnPixels);
    /// The exact rasterisation size for a drawn size (whole pixels, 8 to 4096).
    static int exactSize(float drawnPixels);
    /// The `drawnPixels` that keeps both axes sharp for a picture drawn `edgeU` x `edgeV`.
    static float drawnSize(const Sprite& s, float edgeU, float edgeV);
    size_t textureCount() const { return textures_.size(); }
    /// Bytes of pixels held in textures.
    size_t textureBytes() const { return bytes_; }
    /// Whether a texture of the picture file `path` is held, at any size.
    bool holds(const std::string& path) const;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        size_t bytes = 0;
        uint64_t lastUsed = 0;  // frame
    };
    /// The size bucket a sprite is rasterised at when drawn `drawnPixels` large.
    static int bucketFor(const Sprite& sprite, float drawnPixels);
    using Key = std::pair<std::string, int>;  // picture file, size bucket (0 for a PNG)
    static PictureRasteriser::Job jobFor(const Sprite& sprite, int bucket);
    SDL_Texture* store(const Key& key, PictureRasteriser::Result r, const std::string& spriteName);
    SDL_Texture* anotherSize(const std::string& path) const;
    /// The texture of `path` nearest above `size` (else the largest below it), or end().
    std::map<Key, Entry>::iterator closestSize(const std::string& path, int size);
    /// With exact sizes: the exact size to make for a picture drawn `size` large now, once
    /// that size has held long enough (0 while it has not).
    int steadySize(const Sprite& sprite, int size);
    bool exactSizesFor(const Sprite& sprite) const;
    /// The size prepare() and finish() make a picture drawn `drawnPixels` large at.
    int preparedSize(const Sprite& sprite, float drawnPixels) const;

    SDL_Renderer* renderer_;
    Options options_;
    std::unique_ptr<PictureRasteriser> rasteriser_;
    std::map<Key, Entry> textures_;
    std::map<SDL_Texture*, bool> opaque_;
    std::map<std::string, std::string> names_;  // sprite names by file, for the warnings
    std::set<std::string> failed_;
    struct Steady {
        int size = 0;
        uint64_t lastFrame = 0;
        int frames = 0;
    };
    std::map<std::string, Steady> steady_;  // by picture file, with exact sizes
    std::set<std::string> keptLonger_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    FrameWork thisFrame_;
};

}  // namespace eng
