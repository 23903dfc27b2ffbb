/*
 * Walks the seeker to the point last touched. Touches are noted in both the frame tick and the
 * physics tick, but only the physics tick compares touchOrigin with touchSave and starts a search.
 * FindPath then runs as a sequence: it asks the search for a route, fills wayQueue with cell
 * centres and moves the seeker from one to the next. A new target stops the running sequence
 * first, as the walks share the queue and the seeker. Grid and seeker must be set before the first
 * tick.
 */
#include "game/explore/PathFinding.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/explore/Player.h"

namespace game {

// One flag for all instances: clearing it makes each of them ignore touches.
bool PathFinding::walkable = true;

void PathFinding::onCreate() {
    grid = refTo(object().getComponent<Grid>());
    // The static flag outlives a single component, so it is set again here in case it was left
    // false.
    walkable = true;
}

void PathFinding::beforeFirstFrame() {
    isWalking = false;
    // The prologue is walked at half speed.
    moveSpeed = engine().scenes().activeSceneName() == "Story0-1" ? 10.0f : 20.0f;
    // Both points start at the seeker, so no search begins until a touch moves touchOrigin away.
    touchSave = touchOrigin = seekerPosition();
}

eng::Vec2 PathFinding::seekerPosition() const { return seeker->transform().position().xy(); }

void PathFinding::moveSeekerTowards(eng::Vec2 point, float maxDistance) {
    const eng::Vec2 next = eng::moveTowards(seekerPosition(), point, maxDistance);
    seeker->transform().setPosition(eng::Vec3(next, 0));
}

void PathFinding::noteTouch() {
    auto& input = engine().input();
    // Touches on widgets belong to the interface and must not send the child walking.
    if (input.touchCount() == 0 || input.isPointerOverWidget()) return;
    auto& toWorld = engine().screen().screenToWorld;
    if (toWorld)
        if (auto w = toWorld(input.touch(0).position)) touchOrigin = w->xy();
}

void PathFinding::frameTick() {
    // Physics ticks come every 0.02 s of game time, so at more than 50 frames a second some
    // frames have none: a one-frame tap there would be lost without this.
    if (walkable) noteTouch();
}

void PathFinding::physicsTick() {
    if (!walkable) {
        // While walking is off, touchSave keeps up with the seeker. Once it's on again, a
        // touchOrigin elsewhere counts as a new target.
        touchSave = seekerPosition();
        return;
    }
    noteTouch();
    // A finger resting on one spot starts a single search rather than one in each tick.
    if (!eng::nearlyEqual(touchSave, touchOrigin)) {
        touchSave = touchOrigin;
        StartFindPath(seekerPosition(), touchSave);
    }
}

void PathFinding::StartFindPath(eng::Vec2 startPos, eng::Vec2 targetPos) {
    stopAllSequences();
    startSequence(FindPath(startPos, targetPos), "FindPath");
}

void PathFinding::PushWay(const std::vector<eng::Vec2>& array) {
    wayQueue.clear();
    for (const auto& p : array) wayQueue.push_back(p);
}

// Keeps every cell of the path as a waypoint, including those on a straight run.
std::vector<eng::Vec2> PathFinding::SimplifyPath(const std::vector<Node*>& path) {
    std::vector<eng::Vec2> waypoints;
    waypoints.reserve(path.size());
    for (const Node* n : path) waypoints.push_back(n->worldPosition);
    return waypoints;
}

std::vector<eng::Vec2> PathFinding::RetracePath(Node* startNode, Node* endNode) {
    std::vector<Node*> path;
    // Follows the parents back from the end, so the list needs reversing. The start is left out:
    // for a route A, B, C the result is B, C. A missing parent ends the loop as well.
    for (Node* cur = endNode; cur && cur != startNode; cur = cur->parent) path.push_back(cur);
    std::reverse(path.begin(), path.end());
    grid->path = path;
    return SimplifyPath(path);
}

// The points are taken by value because the sequence outlives the call that started it.
eng::Sequence PathFinding::FindPath(eng::Vec2 startPos, eng::Vec2 targetPos) {
    Node* startNode = grid->NodeFromWorldPoint(startPos);
    Node* targetNode = grid->NodeFromWorldPoint(targetPos);
    bool success = false;
    // A blocked start is only logged, and the search is still tried from there.
    if (!startNode->walkable) eng::Log::info("Unwalkable StartNode");
    if (targetNode->walkable) {
        // The search keeps every cost on the nodes, as the walk's choices depend only on
        // differences between them; the fast search returns the same path as a plain
        // linear open list would.
        if (auto path = search_.findPath(*grid->grid, startNode, targetNode)) {
            grid->path = *path;
            PushWay(SimplifyPath(*path));
            success = true;
        }
        // No way there: the child stops where it stands, as on a blocked cell.
        if (!success) stopWalking();
        // The walk begins a frame after the search; a failed search ends here, having already
        // stopped the child.
        co_await eng::nextFrame();
        if (!success) co_return;
        isWalking = true;
        eng::StepPace pace(kStepWait);
        while (true) {
            // Tested on every round, since front() needs an entry and the queue may have been
            // emptied during the wait. It also covers a path without waypoints.
            if (wayQueue.empty()) {
                isWalking = false;
                co_return;
            }
            moveSeekerTowards(wayQueue.front(), pace.distance(moveSpeed));
            // A reached waypoint is removed at once, and the next round heads for the one after
            // it.
            if (eng::nearlyEqual(eng::Vec3(seekerPosition(), 0), eng::Vec3(wayQueue.front(), 0))) wayQueue.pop_front();
            co_await eng::waitSeconds(kStepWait);
        }
    }
    // A blocked target: the player stops where it stands.
    const eng::Vec2 stop = seekerPosition();
    eng::StepPace pace(0.03);
    while (true) {
        moveSeekerTowards(stop, pace.distance(moveSpeed));
        co_await eng::waitSeconds(0.03);
        const eng::Vec2 now = seekerPosition();
        // Only the whole-number parts have to agree: with a stop at (3.7, -2.2), a seeker at (3.1,
        // -2.9) counts as standing there. Otherwise the loop pulls it back and waits again.
        if (std::trunc(now.x) == std::trunc(stop.x) && std::trunc(now.y) == std::trunc(stop.y)) {
            stopWalking();
            co_await eng::nextFrame();
            co_return;
        }
    }
}

// Shared by both ways of giving up, an unreachable target and a blocked one. A seeker without a
// Player or an animator is accepted, and the queue is still emptied so that no old waypoint
// remains.
void PathFinding::stopWalking() {
    if (auto* player = seeker->getComponent<Player>())
        if (player->playerAnim) player->playerAnim->setBool("Walking", false);
    wayQueue.clear();
    isWalking = false;
}

void PathFinding::describe() {
    eng::ComponentRegistry::instance()
        .component<PathFinding>("PathFinding")
        .field("seeker", &PathFinding::seeker)
        .field("grid", &PathFinding::grid)
        .field("wayQueue", &PathFinding::wayQueue)
        .staticField("walkable", &PathFinding::walkable)
        .field("touchOrigin", &PathFinding::touchOrigin)
        .field("touchSave", &PathFinding::touchSave)
        .field("moveSpeed", &PathFinding::moveSpeed)
        .field("isWalking", &PathFinding::isWalking);
}

}  // namespace game
