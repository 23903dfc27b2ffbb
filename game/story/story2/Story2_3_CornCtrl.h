// The corn uncle of "Story2-3": a touch from close by finds him.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Story2_3_Manager;

class Story2_3_CornCtrl : public eng::Component {
public:
    eng::Ref<eng::SceneObject> player;
    /// How close the child must be for a touch to find him.
    float range = 15;
    eng::Ref<Story2_3_Manager> myManager;

    static constexpr float kRange = 15;

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void onObjectTouch() override;
};

}  // namespace game
