// A prototype mover that asks the request queue for paths while a finger is down.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class Moving : public eng::Component {
public:
    eng::Ref<eng::SceneObject> ufoTr;
    eng::Vec2 touchOrigin{-1, -1};
    float moveSpeed = 15;
    int targetIndex = 0;
    std::vector<eng::Vec2> path;

    void OnPathFound(std::vector<eng::Vec2> newPath, bool pathSuccessful);
    eng::Sequence FollowPath();

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
};

}  // namespace game
