/*
 * Wires the presentation layer into an engine: one function puts the component types in the
 * registry, the other adds the user interface and render modules and the two screen conversions.
 * Installation goes from sorting layers through PNG support and the window to the modules, and the
 * first error text returned ends it. Steps done before that point are not undone.
 */
#include "engine/present/Presentation.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/present/AudioAnimation.h"
#include "engine/present/EngineDemo.h"
#include "engine/present/RenderModule.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace eng {

void registerPresentationComponents() {
    Camera::registerType();
    SpriteRenderer::registerType();
    ScrollingTexture::registerType();
    RectTransform::registerType();
    Canvas::registerType();
    CanvasGroup::registerType();
    Image::registerType();
    Text::registerType();
    Button::registerType();
    EngineDemo::registerType();
    registerAnimationAndAudio();
}

namespace {
// Both conversions look up the main camera at each call instead of capturing one, so they follow a
// change of camera; without one they give nullopt.
void installScreenMapping(Engine& engine) {
    engine.screen().screenToWorld = [](Vec2 p) -> std::optional<Vec3> {
        if (Camera* c = Camera::main()) return c->screenToWorld(p);
        return std::nullopt;
    };
    engine.screen().worldToScreen = [](Vec3 p) -> std::optional<Vec2> {
        if (Camera* c = Camera::main()) return c->worldToScreen(p);
        return std::nullopt;
    };
}
}  // namespace

std::string installPresentation(Engine& engine, const PresentationOptions& options) {
    const auto layers = std::filesystem::path(engine.options().assetsDir) / "project" / "sorting_layers.json";
    // A missing file is accepted, but one that fails to load stops the installation.
    if (std::filesystem::exists(layers))
        if (std::string err = SortingLayers::load(layers.string()); !err.empty()) return err;
    // IMG_Init returns the formats that are ready, hence the mask; lacking PNG only logs a
    // warning.
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        Log::warning(std::string("PNG support is missing: ") + IMG_GetError());

    // Stays null when headless, which makes RenderModule draw into its own software frame.
    std::unique_ptr<Window> window;
    if (!options.headless) {
        std::string error;
        window = Window::open(options.windowed, error);
        if (!window) return error;
    }
    engine.addModule(std::make_unique<UiModule>(engine));
    engine.addModule(std::make_unique<RenderModule>(engine, std::move(window)));
    installScreenMapping(engine);
    if (std::string err = installAnimationAndAudio(engine, options); !err.empty()) return err;
    return {};
}

}  // namespace eng
