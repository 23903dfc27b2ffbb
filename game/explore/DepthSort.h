// Draws things lower on the screen in front of things higher up, so the child walks
// behind a tree's crown and in front of its trunk. Sets the sprite's order in its layer
// from the object's y every late tick (or once, for things that never move).
#pragma once

#include "engine/core/Component.h"

namespace game {

class DepthSort : public eng::Component {
public:
    /// Added to the order computed from y (to put a shadow just behind its owner).
    int offset = 0;
    /// Sort once before the first frame only (props that never move).
    bool isStatic = false;

    /// Higher up, further back: offset - y * 20, held within the range of an int.
    static int orderFor(float y, int offset);
    static void describe();

protected:
    void beforeFirstFrame() override { apply(); }
    void lateTick() override {
        if (!isStatic) apply();
    }

private:
    void apply();
};

}  // namespace game
