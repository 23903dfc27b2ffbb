// A walk that a story script leads (a walk-off, a walk up to a door): one figure along a
// route at a steady speed in game time, facing where it goes, with its walking animation
// on. Routes come from the scene's navigation grid, by the same A* search as
// touch-to-walk, so a figure led by a script goes round walls and props, never through.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/explore/Grid.h"

namespace game {

class ScriptedWalk {
public:
    /// The centres of the cells after `from`'s cell up to the one before `to`'s, then `to`
    /// itself (just `to` when both lie in one cell); nullopt when `to`'s cell is blocked or
    /// cannot be reached. A figure on a blocked cell (at a prop's edge) is led out of it.
    static std::optional<std::vector<eng::Vec2>> routeThrough(Grid& grid, eng::Vec2 from, eng::Vec2 to);
    /// True when the straight line from `a` to `b` stays on free cells (tested every tenth
    /// of a cell).
    static bool staysFree(Grid& grid, eng::Vec2 a, eng::Vec2 b);

    /// `speed` in world units per second of game time.
    ScriptedWalk(eng::SceneObject& who, std::vector<eng::Vec2> route, float speed);

    /// Walks on for `seconds` of game time, through as many waypoints as that reaches; sets
    /// "DirX", "DirY" and "Walking" of the figure's animator (walking until the end of the
    /// route). False once the route is walked.
    bool advance(float seconds);
    bool done() const { return route_.empty(); }

private:
    eng::Ref<eng::SceneObject> who_;
    std::deque<eng::Vec2> route_;
    float speed_;
};

}  // namespace game
