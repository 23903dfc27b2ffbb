// A touchable object that starts the mini-game loader (a way into the next mini-game).
#pragma once

#include "engine/core/Component.h"

namespace game {

class UIManager : public eng::Component {
public:
    static void describe();

protected:
    void onObjectTouch() override;
};

}  // namespace game
