// A falling fruit or turtle (a physics body tagged "FRUIT" or "NAMSAENG"): pushed down as
// it leaves the bird; while it falls the dog does not bark.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Ch3_FruitCtrl : public eng::Component {
public:
    /// The strength of the first push down.
    int speed = 15000;

    static void describe();

protected:
    void beforeFirstFrame() override;
};

}  // namespace game
