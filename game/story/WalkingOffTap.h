// Every tap answers: while walking is off in a story scene (the path finder "A*", the first
// child of the object this sits on, switched off for a scripted walk, a camera tour or the
// item banner), a tap on the open ground plays the gentle "not now" sound. Taps on the user
// interface, on an object that answers touches and the taps the dialogue box takes are
// answered there.
#pragma once

#include "engine/core/Component.h"

namespace game {

class WalkingOffTap : public eng::Component {
public:
    static void describe();

protected:
    void frameTick() override;

private:
    bool answeredByAnObject(eng::Vec2 screenPoint) const;
};

}  // namespace game
