// What part of its rectangle an Image fills: fill methods, origins and preserved aspect.
#include <gtest/gtest.h>

#include "engine/ui/ImageMesh.h"

using eng::FillMethod;
using eng::ImageMesh;
using eng::UiRect;

namespace {

// Settings not named here keep their defaults. The meaning of origin depends on the method: 1 is
// the right side for Horizontal, 2 the top for Radial360.
ImageMesh::Settings fill(FillMethod m, float amount, int origin = 0, bool clockwise = true) {
    ImageMesh::Settings s;
    s.fillMethod = m;
    s.fillAmount = amount;
    s.fillOrigin = origin;
    s.fillClockwise = clockwise;
    return s;
}

// None ignores its amount, and 1.7 counts as 1. The radial sweep follows the rectangle's shape,
// not true angles: an eighth is half of a 100 x 50 quarter, cut along its diagonal, so 2500. A
// true 45 degree cut would give 1250 or 3750.
TEST(ImageMesh, FilledAreaFollowsTheAmount) {
    const UiRect r{-50, -25, 200, 100};  // 20000 units of area, not square
    struct Case {
        ImageMesh::Settings s;
        float area;
    } cases[] = {
        {fill(FillMethod::None, 0.3f), 20000},          {fill(FillMethod::Horizontal, 0.25f), 5000},
        {fill(FillMethod::Vertical, 0.5f, 1), 10000},   {fill(FillMethod::Horizontal, 0), 0},
        {fill(FillMethod::Radial360, 0.25f), 5000},     {fill(FillMethod::Radial360, 0.125f, 3, false), 2500},
        {fill(FillMethod::Radial360, 0.75f, 2), 15000}, {fill(FillMethod::Radial360, 1), 20000},
        {fill(FillMethod::Radial360, 1.7f), 20000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ImageMesh::area(ImageMesh::build(r, c.s)), c.area, 1)
            << static_cast<int>(c.s.fillMethod) << " " << c.s.fillAmount;
}

TEST(ImageMesh, FillOriginsPickTheSide) {
    const UiRect r{0, 0, 100, 100};
    auto minX = [](const std::vector<eng::MeshVertex>& m) {
        // Starts far to the right, so an empty mesh fails the comparisons instead of passing as 0.
        float x = 1e9f;
        for (auto& v : m) x = std::min(x, v.position.x);
        return x;
    };
    EXPECT_FLOAT_EQ(minX(ImageMesh::build(r, fill(FillMethod::Horizontal, 0.3f, 1))), 70) << "from the right";
    EXPECT_FLOAT_EQ(minX(ImageMesh::build(r, fill(FillMethod::Horizontal, 0.3f, 0))), 0);
    // A quarter from the top, clockwise, is the upper right quarter; anticlockwise the upper left.
    EXPECT_FLOAT_EQ(minX(ImageMesh::build(r, fill(FillMethod::Radial360, 0.25f, 2, true))), 50);
    EXPECT_FLOAT_EQ(minX(ImageMesh::build(r, fill(FillMethod::Radial360, 0.25f, 2, false))), 0);
    // Texture coordinates follow the positions (v down).
    for (auto& v : ImageMesh::build(r, fill(FillMethod::Vertical, 0.5f))) {
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100);
        // Positions run upwards and v downwards, so y = 0 has v = 1. A partial fill therefore
        // crops the picture rather than squeezing it.
        EXPECT_FLOAT_EQ(v.uv.y, 1 - v.position.y / 100);
    }
}

TEST(ImageMesh, PreserveAspectFitsAndCentres) {
    // The smaller of 200/50 and 100/50 is the scale, 2, giving 100 x 100; the 100 left over in
    // width is split 50 to each side.
    EXPECT_EQ(ImageMesh::fitted({0, 0, 200, 100}, {50, 50}), (UiRect{50, 0, 100, 100}));
    // Here the width limits: scale 0.5 gives 100 x 50, and half of the remaining 250 puts it at y
    // = 125.
    EXPECT_EQ(ImageMesh::fitted({0, 0, 100, 300}, {200, 100}), (UiRect{0, 125, 100, 50}));
    EXPECT_EQ(ImageMesh::fitted({0, 0, 100, 300}, {0, 0}), (UiRect{0, 0, 100, 300})) << "no picture, no change";
}

}  // namespace
