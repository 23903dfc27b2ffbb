// A light that flickers like a small flame: its image fades in, then breathes between 0.3
// and full alpha for as long as its object is on (Coloring).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class Story4_FireCtrl : public eng::Component {
public:
    eng::Ref<eng::Image> image;

    eng::Sequence Coloring();

    static void describe();

protected:
    void onEnable() override;
};

}  // namespace game
