// The presentation layer's part in the frame: platform events in, the world and the user
// interface drawn out (to the window, or headless to an off-screen frame when a
// screenshot or a benchmark asks for it), screenshots, and screen points of objects.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/render/WorldRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Engine;
class GlyphCache;
class TextureCache;
class Window;
class Painter;
class StretchBuffer;

class RenderModule : public EngineModule {
public:
    /// Without a window the module draws headless, into a software frame made on first use.
    RenderModule(Engine& engine, std::unique_ptr<Window> window);
    ~RenderModule() override;
    const char* moduleName() const override { return "render"; }

    void pollEvents() override;
    void onSceneBuilt(const std::vector<std::shared_ptr<SceneObject>>& roots) override;
    void onSceneReplaced() override;
    void render() override;
    bool screenshot(const std::string& path) override;
    std::optional<Vec2> screenPointOf(SceneObject& obj) override;
    bool quitRequested() const override;

    /// Draws the current state into the logical frame; false (logged) when it cannot.
    bool drawFrame();
    /// In a window, makes the textures of every picture the open scene shows now (its
    /// objects and components on), so that the first frame draws at once.
    void finishShownPictures();
    int worldItemsDrawn() const { return world_.drawnLastFrame(); }
    /// The textures (nullptr headless before anything was drawn).
    TextureCache* textures() const { return textures_.get(); }
    /// Logical pixels filled by the last frame drawn (1920 x 1080 = one whole frame).
    double pixelsFilledLastFrame() const { return pixelsFilled_; }

private:
    bool ensureRenderer();
    /// The developer drawings of live WorldOverlay components, over the world.
    void drawOverlays(const CameraView& view, Painter& painter);
    SDL_Surface* readFrame();
    /// Starts making the pictures of these trees at the sizes they will be drawn.
    void preparePictures(const std::vector<SceneObject*>& roots);
    /// Tells the textures which pictures the objects that live across scenes show.
    void keepSurvivorsPicturesLonger();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    SDL_Surface* headlessFrame_ = nullptr;
    SDL_Renderer* headlessRenderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<StretchBuffer> stretch_;  // software renderers
    WorldRenderer world_;
    bool failed_ = false;
    bool windowInFront_ = true;  ///< what the window system last said
    double pixelsFilled_ = 0;
    uint64_t framesDrawn_ = 0;
};

}  // namespace eng
