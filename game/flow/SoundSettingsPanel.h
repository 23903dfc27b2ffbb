// The sound settings panel of the main menu: music and effects, each with a big minus, five
// level bars and a big plus; the sound on/off button; the close button. Every press answers:
// a click at the new level, or the gentle "not now" sound at either end of a row.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class SoundSettingsPanel : public eng::Component {
public:
    std::vector<eng::Ref<eng::Image>> musicBars;    ///< five, quiet to loud
    std::vector<eng::Ref<eng::Image>> effectsBars;  ///< five, quiet to loud
    eng::SpriteRef barOn, barOff;
    eng::Ref<eng::Image> soundButton;  ///< shows soundOn or soundOff
    eng::SpriteRef soundOn, soundOff;

    void Open();
    void Close();
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleSound();
    /// A tap on the panel beside its controls.
    void NotNow();
    /// Shows the bars and the on/off button as the settings stand.
    void Refresh();

    static void describe();

protected:
    void onEnable() override { Refresh(); }

private:
    /// Moves a level one step; false (and "not now") when it is already at that end.
    void step(bool music, int by);
};

}  // namespace game
