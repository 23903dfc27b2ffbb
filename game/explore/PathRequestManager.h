// A queue of path requests served one at a time by the path finder beside it; only the
// prototype mover uses it. The path finder never reports back, so one request is served
// and the later ones wait.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PathFinding;

struct PathRequest {
    eng::Vec2 pathStart{};
    eng::Vec2 pathEnd{};
    std::function<void(std::vector<eng::Vec2>, bool)> callback;
};

class PathRequestManager : public eng::Component {
public:
    std::deque<PathRequest> pathRequestQueue;
    PathRequest currentPathRequest;
    static eng::Ref<PathRequestManager> instance;
    eng::Ref<PathFinding> pathfinding;
    bool isProcessingPath = false;

    static void RequestPath(eng::Vec2 pathStart, eng::Vec2 pathEnd,
                            std::function<void(std::vector<eng::Vec2>, bool)> callback);
    void TryProcessNext();
    void FinishedProcessingPath(std::vector<eng::Vec2> path, bool success);

    static void describe();

protected:
    void onCreate() override;
};

}  // namespace game
