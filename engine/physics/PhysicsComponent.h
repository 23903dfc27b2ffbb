// Base of every physics component (bodies, 2D and 3D colliders): a serial number that
// orders them, and the list of all of them, which the physics world reads when it syncs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class PhysicsComponent;

/// Told when a physics component goes away, so that its Box2D objects go with it.
class PhysicsComponentObserver {
public:
    virtual ~PhysicsComponentObserver() = default;
    virtual void componentGone(PhysicsComponent& c) = 0;
    /// A component was added or removed: which collider belongs to which body may change.
    virtual void structureChanged() = 0;
};

/// Physics components join the list when they are made (also for copies), not when their
/// hooks run, so a query made while a scene is being switched on sees colliders further
/// down the file whose objects have not had their hooks yet.
class PhysicsComponent : public Component {
public:
    enum class Kind { Body2D, Collider2D, Collider3D };

    explicit PhysicsComponent(Kind kind);
    PhysicsComponent(const PhysicsComponent& o);
    ~PhysicsComponent() override;

    Kind kind() const { return kind_; }
    /// Order of making: stable, unique, never reused.
    uint64_t serial() const { return serial_; }

    /// Enabled, not destroyed, on an object that is switched on in the open scene (or among
    /// the objects that survive scene changes), whether or not its hooks have run yet.
    bool takesPart() const;

    /// The physics world's own record of this component (opaque to everything else), so
    /// that syncing, which runs before every query, finds it without a lookup.
    void* worldData() const { return worldData_; }
    void setWorldData(void* data) const { worldData_ = data; }

    /// Every physics component that exists, in serial order.
    static const std::vector<PhysicsComponent*>& all();
    /// The one observer (the physics world of the running engine), or nullptr.
    static void setObserver(PhysicsComponentObserver* observer);
    static PhysicsComponentObserver* observer();

protected:
    void onDestroy() override;

private:
    void enlist();
    Kind kind_;
    uint64_t serial_ = 0;
    mutable bool seenInScene_ = false;  // once in the world's tree, only a destroy takes it out
    mutable void* worldData_ = nullptr;
};

}  // namespace eng
