/*
 * Plans a route over the grid's cells and then moves a figure along it. routeThrough turns the A*
 * cells into waypoints, the constructor puts them in a queue, and advance takes them off the front
 * as they are reached, so an empty queue means the walk is over.
 */
#include "game/explore/ScriptedWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "game/explore/AStarSearch.h"

namespace game {

std::optional<std::vector<eng::Vec2>> ScriptedWalk::routeThrough(Grid& grid, eng::Vec2 from, eng::Vec2 to) {
    if (!grid.grid) return std::nullopt;
    Node* start = grid.NodeFromWorldPoint(from);
    Node* target = grid.NodeFromWorldPoint(to);
    if (!target->walkable) return std::nullopt;
    AStarSearch search;
    auto cells = search.findPath(*grid.grid, start, target);
    if (!cells) return std::nullopt;
    // The centres of the cells on the way; in the last cell the walk goes to `to` itself.
    std::vector<eng::Vec2> route;
    route.reserve(cells->size() + 1);
    // Written with i + 1 because size() - 1 would wrap round to a huge value for an empty path.
    for (size_t i = 0; i + 1 < cells->size(); ++i) route.push_back((*cells)[i]->worldPosition);
    route.push_back(to);
    return route;
}

bool ScriptedWalk::staysFree(Grid& grid, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = b - a;
    const float cells = d.magnitude() / std::max(grid.nodeDiameter, 1e-3f);
    const int steps = std::max(1, static_cast<int>(std::ceil(cells * 10)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        if (!grid.NodeFromWorldPoint(a + d * t)->walkable) return false;
    }
    return true;
}

ScriptedWalk::ScriptedWalk(eng::SceneObject& who, std::vector<eng::Vec2> route, float speed)
    : who_(who.ref()), route_(route.begin(), route.end()), speed_(speed) {}

namespace {
// -1, 0 or 1 for a step's axis; an axis that is less than a third of the step counts as 0,
// so a walk along a gentle slant faces straight.
float facing(float along, float length) { return std::abs(along) < length / 3 ? 0.0f : (along > 0 ? 1.0f : -1.0f); }
}  // namespace

bool ScriptedWalk::advance(float seconds) {
    if (!who_ || route_.empty()) return false;
    eng::Transform& t = who_->transform();
    eng::Vec2 at = t.position().xy();
    const eng::Vec2 before = at;
    float left = speed_ * seconds;
    // With 1 unit left and waypoints 0.4 and then 2 units on, the first is taken off and the
    // remaining 0.6 covers 0.3 of the next leg. The division is reached only when length exceeds
    // left, so it is never by zero.
    while (!route_.empty() && left > 0) {
        const eng::Vec2 d = route_.front() - at;
        const float length = d.magnitude();
        if (length <= left) {
            at = route_.front();
            route_.pop_front();
            left -= length;
        } else {
            at = at + d * (left / length);
            left = 0;
        }
    }
    t.setPosition(eng::Vec3(at, t.position().z));
    if (auto* anim = who_->getComponent<eng::Animator>()) {
        const eng::Vec2 step = at - before;
        const float length = step.magnitude();
        // Without movement the figure keeps its last facing.
        if (length > 0) {
            anim->setFloat("DirX", facing(step.x, length));
            anim->setFloat("DirY", facing(step.y, length));
        }
        anim->setBool("Walking", !route_.empty());
    }
    return !route_.empty();
}

}  // namespace game
