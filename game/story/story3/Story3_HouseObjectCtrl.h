// What the touchable things at the hut share (the tree and the basket): the scene's manager,
// found before the first frame, and the answer to a touch that cannot act yet: the gentle
// "not now" and, from outside the yard, a walk up to the thing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Story3_HouseManager;

class Story3_HouseObjectCtrl : public eng::Component {
public:
    eng::Ref<eng::SceneObject> manager;
    /// Where the child walks to when a touch cannot act yet (in front of the object).
    eng::Ref<eng::SceneObject> approach;

    template <class T>
    static void describeHouseObject(eng::TypeBuilder<T>& b) {
        b.field("manager", &Story3_HouseObjectCtrl::manager).field("approach", &Story3_HouseObjectCtrl::approach);
    }

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() final;
    /// The scene's manager object ("Story3-2Mgr").
    virtual std::string managerName() const = 0;
    /// Acts on a touch; false when it cannot act yet.
    virtual bool touched(Story3_HouseManager& m) = 0;
};

}  // namespace game
