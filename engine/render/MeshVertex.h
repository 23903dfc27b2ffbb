// One corner of a textured triangle, as the painter draws a mesh.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct MeshVertex {
    Vec2 position;  ///< in the drawing's own units, y up
    Vec2 uv;        ///< 0..1 across the picture, v down (texture rows)
};

}  // namespace eng
