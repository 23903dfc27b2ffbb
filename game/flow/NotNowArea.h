// Every tap answers: a press on a picture of the user interface that does nothing (the
// menu's and the library's backgrounds, the dimmed screen behind a question, the loading
// cover, the story screen's fade and its pause between events, a button that cannot act
// just now) plays the progress record's gentle "not now" sound. It sits on the object above
// those pictures (a canvas). A button that acts, and taps while the dialogue box shows a
// conversation (they go on with it), are left alone.
#pragma once

#include "engine/core/Component.h"

namespace game {

class NotNowArea : public eng::Component {
public:
    static void describe();

protected:
    void frameTick() override;
};

}  // namespace game
