/*
 * Spawns copies of an object and queues references to them oldest first, so the front is the one
 * to give up at the limit.
 */
#include "engine/physics/TouchSpawner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng {

SceneObject* TouchSpawner::spawn() {
    SceneObject* from = original.get();
    SceneObject* at = spawnPoint.get();
    if (!from || !at) {
        Log::error("TouchSpawner on \"" + object().name() + "\": no " + (from ? "spawnPoint" : "original") + " set");
        return nullptr;
    }
    // Copies that are gone or about to go must leave the queue first: they would use up the limit,
    // and the loop below dereferences the front.
    std::erase_if(copies_, [](const Ref<SceneObject>& r) { return !r || r->isDestroyPending(); });
    // Room is made before copying: with limit 3 and three copies, one goes and the new one makes
    // three again.
    if (limit > 0)
        while (static_cast<int>(copies_.size()) >= limit) {
            engine().world().destroy(*copies_.front());
            copies_.pop_front();
        }
    const Vec3 where = at->transform().position() + Vec3(spread > 0 ? Random::range(-spread, spread) : 0.0f, 0, 0);
    SceneObject& copy = engine().world().instantiate(*from, where, at->parent());
    copy.setActive(true);
    copies_.push_back(copy.ref());
    return &copy;
}

int TouchSpawner::liveCopies() const {
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(),
                                          [](const Ref<SceneObject>& r) { return r && !r->isDestroyPending(); }));
}

}  // namespace eng
