// The main menu's sound settings button, for grown-ups: it opens the panel only after it has
// been held for about two seconds, while a ring fills round it; a shorter press lets the ring
// run back and answers with the gentle "not now" sound, so a child's tap opens nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class SoundSettingsPanel;

class SettingsHoldButton : public eng::Component {
public:
    float holdSeconds = 2.0f;  ///< how long the button must be held
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Image> ring;  ///< radial fill: how much of the hold is done
    eng::Ref<SoundSettingsPanel> panel;

    /// How far the hold has come, 0 to 1 (the ring's fill).
    float progress = 0;

    /// The button's click: a press that was let go before the ring was full.
    void ShortPress();

    static void describe();

protected:
    void frameTick() override;

private:
    bool opened_ = false;  ///< this press opened the panel: its release does nothing more
};

}  // namespace game
