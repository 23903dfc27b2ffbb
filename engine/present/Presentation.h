// Entry points of the presentation layer: window, rendering, UI, text, animation, audio.
#pragma once

#include <string>

namespace eng {

class Engine;

struct PresentationOptions {
    bool headless = false;
    bool windowed = false;
};

/// Registers the presentation layer's component types (camera, renderers, UI, animation,
/// audio). Safe to call more than once.
void registerPresentationComponents();

/// Adds the presentation modules to the engine. Returns "" or what went wrong (for
/// example no display without --headless), which the executable prints.
std::string installPresentation(Engine& engine, const PresentationOptions& options);

}  // namespace eng
