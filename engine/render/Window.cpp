#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

namespace {
// SDL falls back to its invisible drivers when no display answers; a window there would
// show nobody anything, unless someone asked for that driver by name.
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string d = driver;
    if (d != "offscreen" && d != "dummy") return true;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && d == wanted;
}

// A graphics device OpenGL can drive: a DRM render node, or NVIDIA's own driver.
bool graphicsDevicePresent() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}
}  // namespace

std::string Window::rendererToAskFor(const char* requested, bool graphicsDevice) {
    if (requested && *requested) return requested;
    return graphicsDevice ? std::string() : "software";
}

std::unique_ptr<Window> Window::open(bool windowed, std::string& error) {
    // A finger on a touch screen arrives as the left mouse button; no fake touches back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!initialised || SDL_GetNumVideoDisplays() < 1 || !realDisplay()) {
        error = "no display: run with --headless, or under Xvfb (xvfb-run ./wayhome)";
        if (!initialised)
            error += std::string(" [") + SDL_GetError() + "]";
        else
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->windowed_ = windowed;
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Full screen takes the display's own size and place: without a window manager nobody
    // else resizes the window, and a 1920 x 1080 one on a smaller display is cut off.
    SDL_DisplayMode display{};
    const bool known = SDL_GetDesktopDisplayMode(0, &display) == 0 && display.w > 0 && display.h > 0;
    const int width = windowed ? 1280 : known ? display.w : 1920, height = windowed ? 720 : known ? display.h : 1080;
    const int place = windowed ? SDL_WINDOWPOS_CENTERED : 0;
    w->window_ = SDL_CreateWindow("Wayhome", place, place, width, height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError() + " (run with --headless, or under Xvfb)";
        return nullptr;
    }
    const std::string driver = rendererToAskFor(SDL_getenv("SDL_RENDER_DRIVER"), graphicsDevicePresent());
    if (driver == "software") {
        // The window's own pixels, shown by X (shared memory) or the platform, rather than a
        // texture of a hidden OpenGL renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(
            w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
        w->renderer_ = SDL_CreateRenderer(
            w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!w->renderer_) {
        Log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        Log::info(std::string("renderer: ") + info.name);
        w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // A software renderer's frame has the window's pixels' format, so that nothing is
    // converted on the way to the window.
    const bool xrgb = w->software_ && SDL_GetWindowPixelFormat(w->window_) == SDL_PIXELFORMAT_RGB888;
    w->frameFormat_ = xrgb ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // A software renderer draws straight into a window of the frame's size; the frame
    // texture is made when the window has another size.
    if (!w->software_ && !w->makeFrame(error)) return nullptr;
    if (w->software_) {
        // Black at once, and the window's pixels touched (mapped in) before the first frame.
        SDL_SetRenderDrawColor(w->renderer_, 0, 0, 0, 255);
        SDL_RenderClear(w->renderer_);
        SDL_RenderPresent(w->renderer_);
    }
    if (!windowed && known)
        Log::info("full screen on a " + std::to_string(display.w) + " x " + std::to_string(display.h) +
                  " display: window " + std::to_string(width) + " x " + std::to_string(height));
    return w;
}

Window::~Window() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::makeFrame(std::string& error) {
    if (frame_) return true;
    frame_ = SDL_CreateTexture(renderer_, frameFormat_, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
    if (!frame_) {
        error = std::string("cannot create the 1920 x 1080 frame: ") + SDL_GetError();
        return false;
    }
    // The frame replaces what the window showed: copied, not blended.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return true;
}

bool Window::beginFrame() {
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    direct_ = software_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w == 1920 && h == 1080;
    if (direct_) return true;
    std::string error;
    if (!makeFrame(error)) {
        Log::error(error);
        return false;
    }
    SDL_SetRenderTarget(renderer_, frame_);
    return true;
}

SDL_Surface* Window::directPixels() const { return direct_ ? SDL_GetWindowSurface(window_) : nullptr; }

void Window::targetFrame() { SDL_SetRenderTarget(renderer_, direct_ ? nullptr : frame_); }

Letterbox Window::letterbox() const {
    int w = 1920, h = 1080;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h);
}

Vec2 Window::toLogical(Vec2 windowPoint, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0)
        return Letterbox(std::max(windowWidth, 1), std::max(windowHeight, 1)).toLogical(windowPoint);
    // Events come in window points, the frame is drawn in drawable pixels (more of them on a
    // high-density display): map through the pixels, where the picture really is.
    const Vec2 pixel{windowPoint.x * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
                     windowPoint.y * static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
    return Letterbox(drawableWidth, drawableHeight).toLogical(pixel);
}

namespace {
std::string keyName(SDL_Keycode k) {
    std::string n = SDL_GetKeyName(k);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return n;
}
}  // namespace

void Window::handle(const SDL_Event& e, Input& input) {
    int ww = 1920, wh = 1080, dw = 1920, dh = 1080;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    auto logical = [&](int x, int y) {
        return toLogical({static_cast<float>(x), static_cast<float>(y)}, ww, wh, dw, dh);
    };
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.press(logical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.move(logical(e.button.x, e.button.y));
                input.release();
            }
            break;
        case SDL_MOUSEMOTION:
            input.move(logical(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) input.keyPress(keyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.keyRelease(keyName(e.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e);
            break;
        default:
            handleAppEvent(e);
            break;
    }
}

void Window::handleWindowEvent(const SDL_Event& e) {
    auto set = [this](bool& flag, bool on, const char* why) {
        flag = on;
        inFrontReason_ = why;
    };
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            set(focused_, false, "focus lost");
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            set(focused_, true, "focus gained");
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            set(shown_, false, "minimised");
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            set(shown_, false, "hidden");
            break;
        case SDL_WINDOWEVENT_RESTORED:
            set(shown_, true, "restored");
            break;
        case SDL_WINDOWEVENT_SHOWN:
            set(shown_, true, "shown");
            break;
        default:
            break;
    }
}

// Phones and tablets send the app to the background and back (SDL's application events).
void Window::handleAppEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            foreground_ = false;
            inFrontReason_ = "background";
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            foreground_ = true;
            inFrontReason_ = "foreground";
            break;
        default:
            break;
    }
}

void Window::pollEvents(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, input);
}

void Window::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (direct_ || !frame_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    int w = 1920, h = 1080;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box(w, h);
    const SDL_Rect dst{box.x(), box.y(), box.width(), box.height()};
    // Only the bars beside the frame are cleared: the frame covers the rest (on a software
    // renderer a whole-window clear costs as much as the copy).
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect bars[4] = {{0, 0, dst.x, h},
                              {dst.x + dst.w, 0, w - dst.x - dst.w, h},
                              {dst.x, 0, dst.w, dst.y},
                              {dst.x, dst.y + dst.h, dst.w, h - dst.y - dst.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_RenderCopy(renderer_, frame_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void Window::applyScreenRequest(const Screen& screen) {
    if (screen.requests == appliedRequests_) return;
    appliedRequests_ = screen.requests;
    if (windowed_) return;
    if (screen.requestedFullScreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, std::max(screen.requestedWidth, 320), std::max(screen.requestedHeight, 180));
    }
}

}  // namespace eng
