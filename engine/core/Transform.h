// Position, rotation and scale of a scene object, relative to its parent.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

/// Local position/rotation/scale plus world-space accessors computed through the parent
/// chain. Rotation is Euler degrees; only z turns 2D drawing and physics. World values are
/// kept until the transform or one above it changes (or the object moves in the tree), so
/// reading them costs nothing in a still scene and one step per changed level otherwise.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 e) {
        localEuler_ = e;
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3(p, position().z)); }
    /// World rotation about z, degrees.
    float rotationZ() const;
    void setRotationZ(float degrees);
    /// World scale as the product of the scales up the chain (no shear).
    Vec3 lossyScale() const;

    /// A point given in this transform's local space, in world space.
    Vec3 toWorld(Vec3 local) const;
    /// A world point in this transform's local space.
    Vec3 toLocal(Vec3 world) const;

    /// Bumped on every local change; physics and rendering compare it to notice moves.
    unsigned version() const { return version_; }

    SceneObject& object() const { return *owner_; }

    /// Forgets the world values of this transform and every one below it (the object got
    /// another parent). Setting a local value does this by itself.
    void invalidateWorld();

private:
    void changed() {
        ++version_;
        invalidateWorld();
    }
    /// Computes the world values from the parent's, when they were forgotten.
    void refreshWorld() const;

    SceneObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    // World values and the sine and cosine of the world rotation. When a transform's values
    // are forgotten, so are those of everything below it: a clean transform has clean parents.
    mutable bool worldStale_ = true;
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable float worldCos_ = 1, worldSin_ = 0;
};

}  // namespace eng
