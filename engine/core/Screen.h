// What the game asked of the screen: resolution and full screen. The window module reads
// the request; headless runs only record it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace eng {

struct Screen {
    int requestedWidth = 1920;
    int requestedHeight = 1080;
    bool requestedFullScreen = true;
    int requests = 0;  ///< how often the game asked (each GameManager copy asks once)
    static constexpr int kLogicalWidth = 1920;
    static constexpr int kLogicalHeight = 1080;

    /// Installed by the presentation layer: screen point (logical pixels, origin top left)
    /// to world point through the main camera, and back. Empty without a main camera.
    std::function<std::optional<Vec3>(Vec2)> screenToWorld;
    std::function<std::optional<Vec2>(Vec3)> worldToScreen;

    void setResolution(int w, int h, bool fullScreen) {
        requestedWidth = w;
        requestedHeight = h;
        requestedFullScreen = fullScreen;
        ++requests;
    }
};

}  // namespace eng
