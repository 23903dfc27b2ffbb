// Makes a copy of an original object each time its own object is touched, at a spawn
// point, keeping at most `limit` copies (the oldest goes). The engine demo's physics
// corner drops fruit this way; any scene may use it.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class TouchSpawner : public Component {
public:
    Ref<SceneObject> original;    ///< copied (and switched on in the copy); may be switched off itself
    Ref<SceneObject> spawnPoint;  ///< where copies appear; copies go under its parent
    int limit = 0;                ///< most copies at a time, 0 for no limit
    float spread = 0;             ///< copies appear up to this far left or right of the point (at random)

    /// Makes one copy now; the copy, or nullptr when the original or spawn point is missing.
    SceneObject* spawn();
    int liveCopies() const;

protected:
    void onObjectTouch() override { spawn(); }

private:
    std::deque<Ref<SceneObject>> copies_;
};

}  // namespace eng
