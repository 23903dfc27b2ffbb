// The triangles an Image draws: its rectangle (or the part a fill shows), with the
// picture's texture coordinates. Pure, so fills are testable without SDL.
#pragma once

#include <vector>

#include "engine/render/MeshVertex.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace eng {

class ImageMesh {
public:
    struct Settings {
        FillMethod fillMethod = FillMethod::None;
        int fillOrigin = 0;
        float fillAmount = 1;
        bool fillClockwise = true;
        bool preserveAspect = false;
        Vec2 spriteSize{};  ///< for preserveAspect; zero = no picture
    };
    static Settings of(const Image& image);

    /// Triangles (three vertices each) covering what the image shows of `rect`.
    static std::vector<MeshVertex> build(const UiRect& rect, const Settings& s);
    /// The rectangle a picture of `spriteSize` takes inside `rect` when its aspect is kept.
    static UiRect fitted(const UiRect& rect, Vec2 spriteSize);
    /// Total area of a triangle list (tests and checks).
    static float area(const std::vector<MeshVertex>& triangles);
};

}  // namespace eng
