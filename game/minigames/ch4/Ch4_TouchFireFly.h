// A firefly of the game plate: a touch lights it (its number joins the entered order) or
// puts it out again (its number leaves the order).
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Ch4_PlateManager;

class Ch4_TouchFireFly : public eng::Component {
public:
    bool isOn = false;
    /// Its number on the plate, from 1 (given by the example plate).
    int flyIndex = 0;
    /// 0 off, 1 on.
    std::array<eng::SpriteRef, 2> sprites;
    /// The example plate of the running stage.
    eng::Ref<Ch4_PlateManager> plate;
    eng::AudioClipRef on, off;

    /// Puts the firefly out without a sound (the plate clears a wrong try).
    void switchOff();

    static void describe();

protected:
    void onEnable() override;
    void onObjectTouch() override;

private:
    void showSprite(int k);
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<eng::SpriteRenderer> renderer_;
};

}  // namespace game
