/*
 * Projects a world-space box to a screen quad from its upper left and lower right corners, and
 * draws nothing when the quad lies off screen.
 */
#include "engine/render/WorldOverlay.h"

#include "engine/render/Painter.h"

namespace eng {

void OverlayPainter::fillBox(Vec2 centre, Vec2 size, Color color) {
    const Vec2 a = view_.worldToScreen({centre.x - size.x * 0.5f, centre.y + size.y * 0.5f, 0});
    const Vec2 b = view_.worldToScreen({centre.x + size.x * 0.5f, centre.y - size.y * 0.5f, 0});
    const Vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    if (Painter::offScreen(corners)) return;
    painter_.quad(nullptr, corners, {0, 0}, {1, 1}, color);
}

}  // namespace eng
