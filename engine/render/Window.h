// The game's window: SDL video, an accelerated renderer drawing into a 1920 x 1080 frame
// that is letterboxed into the window, and the platform events turned into Input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace eng {

class Input;
struct Screen;

class Window {
public:
    /// Opens the window (full screen, or a resizable window when `windowed`); nullptr and
    /// `error` set when there is no display or no renderer.
    static std::unique_ptr<Window> open(bool windowed, std::string& error);
    ~Window();
    Window(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// Whether drawing is done by SDL's software renderer.
    bool software() const { return software_; }
    /// The pixel format frames are drawn in (ARGB8888, or the window's own XRGB8888 on a
    /// software renderer).
    uint32_t framePixelFormat() const { return frameFormat_; }
    /// Makes the renderer draw into the logical 1920 x 1080 frame for the next present():
    /// the window itself when a software renderer shows it pixel for pixel (nothing to copy
    /// then), else a frame texture letterboxed into the window. False when there is none.
    bool beginFrame();
    /// Points the renderer at the frame drawn since beginFrame() (to read it back).
    void targetFrame();
    /// The pixels this frame is drawn into when the software renderer draws straight into
    /// the window (after beginFrame()), else nullptr.
    SDL_Surface* directPixels() const;

    /// Reads pending events: mouse (and touches, which SDL sends as mouse events) in
    /// logical pixels, keys by lower-case SDL name ("escape", "space", "a").
    void pollEvents(Input& input);
    bool closed() const { return closed_; }
    /// The window has the focus, is not minimised or hidden, and the app is not in the
    /// background (as far as the window system told).
    bool inFront() const { return focused_ && shown_ && foreground_; }
    /// The last event that changed inFront() ("focus lost", "minimised", "background", ...).
    const std::string& inFrontReason() const { return inFrontReason_; }
    /// Shows the frame letterboxed in the window.
    void present();
    /// Follows the game's resolution request (full screen or a window of that size),
    /// unless started with --windowed.
    void applyScreenRequest(const Screen& screen);
    /// The frame's place in the window, in window coordinates (what mouse events use).
    Letterbox letterbox() const;
    /// A point of a window of `windowWidth` x `windowHeight` points whose drawable is
    /// `drawableWidth` x `drawableHeight` pixels, in the logical 1920 x 1080 frame.
    /// The SDL render driver to ask for: `requested` (SDL_RENDER_DRIVER) when given; else
    /// any accelerated one where a graphics device exists, and SDL's software renderer where
    /// none does (OpenGL there is a software rasteriser: slower for flat pictures, slower to
    /// start, and some 90 MiB larger). "" means "the best accelerated one".
    static std::string rendererToAskFor(const char* requested, bool graphicsDevice);
    static Vec2 toLogical(Vec2 windowPoint, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

private:
    Window() = default;
    void handle(const SDL_Event& e, Input& input);
    bool makeFrame(std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    bool software_ = false;
    uint32_t frameFormat_ = 0;  // set by open()
    bool direct_ = false;       // this frame is drawn straight into the window
    bool windowed_ = false;
    void handleWindowEvent(const SDL_Event& e);
    void handleAppEvent(const SDL_Event& e);

    bool closed_ = false;
    bool focused_ = true, shown_ = true, foreground_ = true;
    std::string inFrontReason_;
    int appliedRequests_ = 0;
};

}  // namespace eng
