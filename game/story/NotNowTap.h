// Every tap answers: a touch on a scene object that does nothing yet (the house, a tree, a
// pot) plays the progress record's gentle "not now" sound. Plain ground has no collider,
// so its taps only walk the child.
#pragma once

#include "engine/core/Component.h"

namespace game {

class NotNowTap : public eng::Component {
public:
    static void describe();

protected:
    void onObjectTouch() override;
};

}  // namespace game
