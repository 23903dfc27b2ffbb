// The physics layer's part in the engine's frame: steps the 2D world, delivers contacts,
// finds the object under a touch, and starts a fresh world for every scene.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng {

class Engine;
class PhysicsWorld2D;

class PhysicsModule : public EngineModule {
public:
    /// How late an object is drawn (larger: on top), for picking the topmost touched object.
    using DrawOrder = std::function<double(const SceneObject&)>;

    PhysicsModule(Engine& engine, PhysicsSettings settings);
    ~PhysicsModule() override;
    const char* moduleName() const override { return "physics"; }

    void physicsStep(float dt) override;
    void deliverContacts() override;
    /// See ObjectPicker for which collider counts as topmost.
    SceneObject* pickObject(Vec2 screenPoint) override;
    /// A scene change starts a new world; bodies of surviving objects are made again, at rest.
    void onSceneReplaced() override;
    /// The centre of the object's first 2D collider, so that a scripted tap hits it.
    std::optional<Vec2> screenPointOf(SceneObject& obj) override;

    PhysicsWorld2D& world() { return *world_; }
    PhysicsSettings& settings() { return settings_; }
    /// Replaces the default draw order (the SpriteRenderer's `sortingOrder`, 0 without one).
    void setDrawOrder(DrawOrder order) { drawOrder_ = std::move(order); }

    /// The physics world of the running engine, or nullptr without the physics layer.
    static PhysicsWorld2D* activeWorld();
    static PhysicsModule* active();

private:
    Engine& engine_;
    PhysicsSettings settings_;
    std::unique_ptr<PhysicsWorld2D> world_;
    DrawOrder drawOrder_;
};

}  // namespace eng
