// Shows this object's text or picture exactly while another picture is shown — the title
// lettering over the chapter title card, which the scene fade switches by its picture alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class ShowWith : public eng::Component {
public:
    eng::Ref<eng::Image> target;

    static void describe();

protected:
    void frameTick() override { follow(); }
    void lateTick() override { follow(); }

private:
    void follow();
};

}  // namespace game
