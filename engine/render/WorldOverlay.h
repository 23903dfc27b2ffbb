// Developer drawings over the world, such as the navigation grid: a component that also derives
// from WorldOverlay is asked, while it is live, to draw after the world's pictures and before
// the user interface, in world units through the main camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class Painter;

class OverlayPainter {
public:
    OverlayPainter(Painter& painter, const CameraView& view) : painter_(painter), view_(view) {}
    /// A filled, upright box of `size` world units around `centre`; boxes off the frame cost nothing.
    void fillBox(Vec2 centre, Vec2 size, Color color);
    const CameraView& view() const { return view_; }

private:
    Painter& painter_;
    const CameraView& view_;
};

class WorldOverlay {
public:
    virtual ~WorldOverlay() = default;
    virtual void drawOverlay(OverlayPainter& painter) = 0;
};

}  // namespace eng
