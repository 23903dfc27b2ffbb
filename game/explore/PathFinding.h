// Touch-to-walk of the story scenes: a touch becomes a target cell, an A* search fills
// the waypoint queue, and the walk sequence moves the player through it. Lives on "A*",
// the first child of "A**"; switching that object off switches walking off.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "game/explore/AStarSearch.h"
#include "game/explore/Grid.h"

namespace game {

class PathFinding : public eng::Component {
public:
    eng::Ref<eng::SceneObject> seeker;
    eng::Ref<Grid> grid;
    std::deque<eng::Vec2> wayQueue;
    static bool walkable;
    eng::Vec2 touchOrigin{};
    eng::Vec2 touchSave{};
    /// The walk's speed as scenes give it; the child covers half of it per second of game
    /// time (a step of moveSpeed / 60 every other frame at 60 frames a second, every frame rate alike).
    float moveSpeed = 20;
    bool isWalking = false;

    /// Stops a walk in progress at once and starts a new search and walk.
    void StartFindPath(eng::Vec2 startPos, eng::Vec2 targetPos);
    void PushWay(const std::vector<eng::Vec2>& array);
    std::vector<eng::Vec2> RetracePath(Node* startNode, Node* endNode);
    std::vector<eng::Vec2> SimplifyPath(const std::vector<Node*>& path);
    static int GetDistance(const Node& a, const Node& b) { return NodeGrid::GetDistance(a, b); }

    /// The search and walk; the search runs within the frame it starts in.
    eng::Sequence FindPath(eng::Vec2 startPos, eng::Vec2 targetPos);

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void physicsTick() override;
    void frameTick() override;

private:
    /// The walk waits this long after each step.
    static constexpr double kStepWait = 0.02;
    eng::Vec2 seekerPosition() const;
    void moveSeekerTowards(eng::Vec2 point, float maxDistance);
    /// Remembers where a finger is down, so that a tap between two physics ticks still walks.
    void noteTouch();
    /// The child stands: no waypoints, "Walking" false.
    void stopWalking();
    AStarSearch search_;
};

}  // namespace game
