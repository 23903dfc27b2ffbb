/*
 * Turns touches into path requests and walks the answers. Each frame with a finger down sends a
 * request from the object's position to touchOrigin; the answer arrives in OnPathFound, which
 * replaces the path and restarts the FollowPath sequence that moves the object.
 */
#include "game/explore/Moving.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/explore/PathRequestManager.h"

namespace game {

void Moving::beforeFirstFrame() {
    ufoTr = object().ref();
    moveSpeed = 15;
    touchOrigin = {-1, -1};
}

void Moving::frameTick() {
    auto& input = engine().input();
    if (input.touchCount() < 1) return;
    const eng::Touch& t = input.touch(0);
    if (t.phase == eng::TouchPhase::Began || (t.phase == eng::TouchPhase::Ended && touchOrigin.x >= 0)) {
        auto& toWorld = engine().screen().screenToWorld;
        if (toWorld)
            if (auto w = toWorld(t.position)) touchOrigin = w->xy();
    }
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before the call.
    eng::Ref<Moving> self = ref<Moving>();
    PathRequestManager::RequestPath(transform().position().xy(), touchOrigin,
                                    [self](std::vector<eng::Vec2> p, bool ok) {
                                        if (self) self->OnPathFound(std::move(p), ok);
                                    });
}

void Moving::OnPathFound(std::vector<eng::Vec2> newPath, bool pathSuccessful) {
    // A failed request leaves the walk in progress as it is.
    if (!pathSuccessful) return;
    path = std::move(newPath);
    // The running walk is stopped first; otherwise two sequences would move the same object.
    stopSequence("FollowPath");
    startSequence(FollowPath(), "FollowPath");
}

eng::Sequence Moving::FollowPath() {
    // Without this test path[0] would read past the end of an empty path.
    if (path.empty()) co_return;
    eng::Vec2 current = path[0];
    while (true) {
        if (eng::nearlyEqual(transform().position().xy(), current)) {
            ++targetIndex;
            if (targetIndex >= static_cast<int>(path.size())) co_return;
            current = path[static_cast<size_t>(targetIndex)];
        }
        // The step scales with the frame time: at speed 15 a frame of 0.02 s moves 0.3 units. z is
        // set to 0 each time.
        transform().setPosition(
            eng::Vec3(eng::moveTowards(transform().position().xy(), current, moveSpeed * eng::frameTime()), 0));
        co_await eng::nextFrame();
    }
}

void Moving::describe() {
    eng::ComponentRegistry::instance()
        .component<Moving>("Moving")
        .field("ufoTr", &Moving::ufoTr)
        .field("touchOrigin", &Moving::touchOrigin)
        .field("moveSpeed", &Moving::moveSpeed)
        .field("targetIndex", &Moving::targetIndex)
        .field("path", &Moving::path);
}

}  // namespace game
