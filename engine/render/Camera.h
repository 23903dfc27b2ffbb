// The orthographic camera that frames the world, and screen <-> world conversion.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class World;

/// What a camera sees: a rectangle of the world, `orthographicSize` half its height,
/// 16:9 like the logical frame. Pure maths, usable without a window.
struct CameraView {
    Vec3 position{};  ///< the camera's world position (x, y the view centre)
    float orthographicSize = 5;
    int screenWidth = 1920;
    int screenHeight = 1080;

    /// World units per logical pixel.
    float unitsPerPixel() const;
    /// Logical screen point (origin top left, y down) to a world point at the camera's depth.
    Vec3 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec3 worldPoint) const;
};

/// Component "Camera". The main camera is the active Camera on the object named
/// "Main Camera", else on the first object tagged "MainCamera".
class Camera : public Component {
public:
    /// The main camera of the open scene, or nullptr.
    /// Searched once per frame: the answer is kept while the scene's tree does not change.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    CameraView view() const;
    /// Logical screen point to world point (z = the camera's depth, as a depth to replace).
    Vec3 screenToWorld(Vec2 screenPoint) const { return view().screenToWorld(screenPoint); }
    Vec2 worldToScreen(Vec3 worldPoint) const { return view().worldToScreen(worldPoint); }

    static void registerType();

private:
    static Camera* search(World& world);

    float orthographicSize_ = 5;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace eng
