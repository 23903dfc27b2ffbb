// What the game asked of the screen: resolution and full screen. The window module reads
// the request; headless runs only record it.
#pragma once

namespace eng {

struct Screen {
    int requestedWidth = 1920;
    int requestedHeight = 1080;
    bool requestedFullScreen = true;
    int requests = 0;  ///< how often the game asked (each GameManager copy asks once)
    static constexpr int kLogicalWidth = 1920;
    static constexpr int kLogicalHeight = 1080;

    void setResolution(int w, int h, bool fullScreen) {
        requestedWidth = w;
        requestedHeight = h;
        requestedFullScreen = fullScreen;
        ++requests;
    }
};

}  // namespace eng
