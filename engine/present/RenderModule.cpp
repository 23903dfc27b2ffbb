#include "engine/present/RenderModule.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/present/PicturePlanner.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/StretchBuffer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/render/WorldOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {
// Pixels of finished pictures turned into textures per frame: about one full-screen picture.
constexpr long kUploadPixelsPerFrame = 1920L * 1080L;
// Textures held at most (about seven full-screen pictures); past that the ones drawn least
// recently go, to be made again (from the disk cache in a window) if they are needed.
constexpr size_t kTextureBudget = 56u << 20;
// How often the pictures of the objects that live across scenes are looked up again.
constexpr uint64_t kKeptLongerRefreshFrames = 120;

// WAYHOME_PICTURE_CACHE names another folder, or "none" for no cache on disk.
std::string pictureCacheFolder() {
    const char* env = std::getenv("WAYHOME_PICTURE_CACHE");
    if (env && std::string(env) == "none") return {};
    if (env && *env) return env;
    return PictureRasteriser::defaultDiskCache();
}

std::vector<SceneObject*> rawRoots(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    std::vector<SceneObject*> out;
    for (auto& r : roots) out.push_back(r.get());
    return out;
}
}  // namespace

RenderModule::RenderModule(Engine& engine, std::unique_ptr<Window> window)
    : engine_(engine), window_(std::move(window)) {
    WorldRenderer::drawnByUi = [](const SceneObject& o) { return o.getComponent<Canvas>() != nullptr; };
    if (window_) {
        // A window never waits for a picture it can stand in for: workers make them ahead,
        // and finished pixels are kept on disk for the next start.
        TextureCache::Options o;
        o.workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
        o.stepInWhileRasterising = true;
        o.exactSizes = window_->software();
        o.opaqueWithoutAlpha = window_->framePixelFormat() == SDL_PIXELFORMAT_RGB888;
        o.diskCache = pictureCacheFolder();
        o.heldPixels = kUploadPixelsPerFrame;
        textures_ = std::make_unique<TextureCache>(window_->renderer(), o);
        glyphs_ = std::make_unique<GlyphCache>(window_->renderer());
        if (window_->software()) stretch_ = std::make_unique<StretchBuffer>(window_->renderer());
    }
}

RenderModule::~RenderModule() {
    // Textures belong to their renderer: free them first.
    stretch_.reset();
    glyphs_.reset();
    textures_.reset();
    if (headlessRenderer_) SDL_DestroyRenderer(headlessRenderer_);
    if (headlessFrame_) SDL_FreeSurface(headlessFrame_);
}

bool RenderModule::ensureRenderer() {
    if (window_ || headlessRenderer_) return true;
    if (failed_) return false;
    headlessFrame_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    if (headlessFrame_) headlessRenderer_ = SDL_CreateSoftwareRenderer(headlessFrame_);
    if (!headlessRenderer_) {
        Log::error(std::string("cannot draw headless: ") + SDL_GetError());
        failed_ = true;
        return false;
    }
    SDL_SetRenderDrawBlendMode(headlessRenderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(headlessRenderer_);
    glyphs_ = std::make_unique<GlyphCache>(headlessRenderer_);
    stretch_ = std::make_unique<StretchBuffer>(headlessRenderer_);
    return true;
}

void RenderModule::pollEvents() {
    if (!window_) return;
    window_->applyScreenRequest(engine_.screen());
    window_->pollEvents(engine_.input());
    if (window_->inFront() != windowInFront_) {
        windowInFront_ = window_->inFront();
        engine_.platformInFront(windowInFront_, window_->inFrontReason());
    }
}

void RenderModule::preparePictures(const std::vector<SceneObject*>& roots) {
    if (!textures_) return;
    Camera* camera = Camera::main();
    for (const PlannedPicture& p : PicturePlanner::plan(roots, camera ? camera->orthographicSize() : 5.4f))
        textures_->prepare(*p.sprite, p.drawnPixels);
}

void RenderModule::keepSurvivorsPicturesLonger() {
    std::vector<SceneObject*> survivors;
    for (auto& r : engine_.world().roots())
        if (r->survivesSceneChange()) survivors.push_back(r.get());
    // What they draw (the diary's panel and buttons, the heads-up display, the dialogue's
    // veil and the bubble up now), not every picture their fields could swap in.
    std::set<std::string> drawn;
    for (const PlannedPicture& p : PicturePlanner::plan(survivors, 5.4f)) drawn.insert(p.sprite->path);
    textures_->keepLonger(std::move(drawn));
}

void RenderModule::finishShownPictures() {
    if (!window_ || !textures_) return;
    Camera* camera = Camera::main();
    const std::vector<SceneObject*> roots = rawRoots(engine_.world().roots());
    for (const PlannedPicture& p : PicturePlanner::plan(roots, camera ? camera->orthographicSize() : 5.4f))
        if (p.shown) textures_->finish(*p.sprite, p.drawnPixels);
}

void RenderModule::onSceneBuilt(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    preparePictures(rawRoots(roots));
}

// The pictures of the new scene and of the objects that survived it stay; the rest go.
void RenderModule::onSceneReplaced() {
    if (!textures_) return;
    const std::vector<SceneObject*> roots = rawRoots(engine_.world().roots());
    const std::vector<std::string> named = PicturePlanner::filesNamed(roots);
    textures_->releaseExcept(std::set<std::string>(named.begin(), named.end()));
    preparePictures(roots);
}

bool RenderModule::drawFrame() {
    if (!ensureRenderer()) return false;
    textures_->beginFrame();
    textures_->uploadPrepared(kUploadPixelsPerFrame);
    SDL_Renderer* r = window_ ? window_->renderer() : headlessRenderer_;
    if (window_ && !window_->beginFrame()) return false;
    Painter painter(r, window_ ? window_->directPixels() : headlessFrame_, stretch_.get());
    const UiTree ui = UiTree::build(engine_.world());
    UiRenderer uiRenderer(painter, *textures_, *glyphs_);
    // A full-frame picture of the user interface (a fade, a loading cover) hides the world.
    const std::optional<size_t> cover = uiRenderer.lastFrameCover(ui);
    Camera* camera = cover ? nullptr : Camera::main();
    if (camera) {
        const CameraView view = camera->view();
        world_.draw(engine_.world(), view, painter, *textures_, camera->backgroundColor());
        drawOverlays(view, painter);
    } else if (!cover) {
        painter.clear(Color::black());
    }
    uiRenderer.draw(ui, cover.value_or(0));
    SDL_RenderFlush(r);
    if (window_ && framesDrawn_ % kKeptLongerRefreshFrames == 0) keepSurvivorsPicturesLonger();
    ++framesDrawn_;
    textures_->trim(kTextureBudget);
    if (stretch_) stretch_->endFrame();
    pixelsFilled_ = painter.pixelsFilled();
    return true;
}

void RenderModule::render() {
    if (drawFrame() && window_) window_->present();
}

void RenderModule::drawOverlays(const CameraView& view, Painter& painter) {
    OverlayPainter overlay(painter, view);
    SDL_SetRenderDrawBlendMode(painter.renderer(), SDL_BLENDMODE_BLEND);
    engine_.world().visitActive([&](SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* drawer = dynamic_cast<WorldOverlay*>(c.get()); drawer && c->isActiveAndEnabled())
                drawer->drawOverlay(overlay);
        return true;
    });
}

SDL_Surface* RenderModule::readFrame() {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) return nullptr;
    if (window_) {
        SDL_Renderer* r = window_->renderer();
        window_->targetFrame();
        const int ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch);
        SDL_SetRenderTarget(r, nullptr);
        if (ok != 0) {
            SDL_FreeSurface(rgb);
            return nullptr;
        }
    } else if (SDL_BlitSurface(headlessFrame_, nullptr, rgb, nullptr) != 0) {
        SDL_FreeSurface(rgb);
        return nullptr;
    }
    return rgb;
}

namespace {
// An SDL stream that appends to a byte vector (SDL2 has no growable memory stream).
bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& why) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        why = SDL_GetError();
        return false;
    }
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return -1;  // only "where am I" is needed
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1);
        const auto* bytes = static_cast<const unsigned char*>(data);
        v->insert(v->end(), bytes, bytes + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    if (!ok) why = SDL_GetError();
    return ok;
}

bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}
}  // namespace

bool RenderModule::screenshot(const std::string& path) {
    if (!drawFrame()) return false;
    SDL_Surface* shot = readFrame();
    if (!shot) {
        Log::error("screenshot " + path + ": cannot read the frame: " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    const auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // Encoded in memory, then written and closed with every error checked: stdio would keep
    // a failed write (a full disk, /dev/full) to itself until a close nobody looks at.
    std::vector<unsigned char> png;
    std::string why;
    bool ok = encodePng(shot, png, why);
    SDL_FreeSurface(shot);
    if (ok) ok = writeWhole(path, png, why);
    if (!ok) Log::error("screenshot " + path + ": could not write it: " + why);
    if (ok) Log::info("screenshot written: " + path);
    return ok;
}

std::optional<Vec2> RenderModule::screenPointOf(SceneObject& obj) {
    if (rootCanvasOf(obj)) return std::nullopt;  // the UI module places widgets
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->worldToScreen(obj.transform().position());
}

bool RenderModule::quitRequested() const { return window_ && window_->closed(); }

}  // namespace eng
