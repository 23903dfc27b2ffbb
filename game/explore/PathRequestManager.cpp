/*
 * Takes path requests through a static call, holds them first in, first out on the registered
 * instance, and hands one at a time to the PathFinding on the same object. isProcessingPath is the
 * gate: it is set when a request is taken and cleared in FinishedProcessingPath, which then starts
 * the next.
 */
#include "game/explore/PathRequestManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/explore/PathFinding.h"

namespace game {

eng::Ref<PathRequestManager> PathRequestManager::instance;

void PathRequestManager::onCreate() {
    instance = ref<PathRequestManager>();
    pathfinding = refTo(object().getComponent<PathFinding>());
}

void PathRequestManager::RequestPath(eng::Vec2 pathStart, eng::Vec2 pathEnd,
                                     std::function<void(std::vector<eng::Vec2>, bool)> callback) {
    // Without an instance the request is dropped and its callback is not called.
    if (!instance) return;
    instance->pathRequestQueue.push_back(PathRequest{pathStart, pathEnd, std::move(callback)});
    instance->TryProcessNext();
}

void PathRequestManager::TryProcessNext() {
    if (isProcessingPath || pathRequestQueue.empty()) return;
    currentPathRequest = pathRequestQueue.front();
    pathRequestQueue.pop_front();
    isProcessingPath = true;
    pathfinding->StartFindPath(currentPathRequest.pathStart, currentPathRequest.pathEnd);
}

void PathRequestManager::FinishedProcessingPath(std::vector<eng::Vec2> path, bool success) {
    // The flag is still set here, so a request made by the callback is only queued; clearing it
    // first would let that request overwrite currentPathRequest while its callback is running.
    if (currentPathRequest.callback) currentPathRequest.callback(std::move(path), success);
    isProcessingPath = false;
    TryProcessNext();
}

void PathRequestManager::describe() {
    eng::ComponentRegistry::instance()
        .component<PathRequestManager>("PathRequestManager")
        .staticField("instance", &PathRequestManager::instance)
        .field("pathfinding", &PathRequestManager::pathfinding)
        .field("isProcessingPath", &PathRequestManager::isProcessingPath)
        .property<int>("queued",
                       [](const PathRequestManager& m) { return static_cast<int>(m.pathRequestQueue.size()); });
}

}  // namespace game
