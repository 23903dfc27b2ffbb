// A stage progress picture of the fruit game: it fills with the catches of its stage, stays
// full once the stage is done, and goes with the result.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class Ch3_StageFruits : public eng::Component {
public:
    /// The stage it shows and the catches that fill it.
    int thisNum = 1;
    int maxStageNum = 3;
    eng::Ref<eng::Image> image;

    static void describe();

protected:
    void frameTick() override;
};

}  // namespace game
