// The root of a piece of user interface drawn over the world in screen space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Camera;

/// Component "Canvas". Its rectangle is the whole 1920 x 1080 reference frame whatever the
/// object's Transform says. Canvases draw over the world, in `sortingOrder` (then
/// hierarchy order); inside one, widgets draw in hierarchy order. A canvas inside another
/// one is part of the outer one.
class Canvas : public Component {
public:
    static constexpr int kReferenceWidth = 1920;
    static constexpr int kReferenceHeight = 1080;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// The camera the canvas belongs to (the dialogue box rebinds it on every new scene).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);

    static void registerType();

private:
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
};

}  // namespace eng
