// The world keeps its list of live components and every object's world transform between
// changes; these tests change the scene in the ways that must drop them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

using coretest::Actor;
using coretest::events;
using coretest::Recorder;
using eng::SceneObject;
using eng::Vec3;

namespace {

/// Runs a callback in its before-the-first-frame hook.
class Starter : public eng::Component {
public:
    std::function<void(Starter&)> onStart;

protected:
    void beforeFirstFrame() override {
        if (onStart) onStart(*this);
    }
};

std::vector<std::string> take() {
    auto e = events();
    events().clear();
    return e;
}

void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(WorldCaches, ComponentsAddedOrSwitchedInHooksAreTickedWhenTheContractSays) {
    coretest::registerCoreTestComponents();
    events().clear();
    test::TestEngine t;
    eng::World& world = t.world();
    SceneObject& a = world.create("A");
    auto& actor = a.addComponent<Actor>();
    SceneObject& b = world.create("B");
    b.addComponent<Recorder>();
    auto& starter = world.create("S").addComponent<Starter>();
    t.frames(1);  // everything started and ticked once; the lists are built
    take();

    // Added during the frame ticks: not in this frame's snapshot, started and ticked next frame.
    actor.onTick = [](Actor& self) { self.object().addComponent<Recorder>(); };
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"A:create", "A:enable", "B:tick", "B:late"}));
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"A:start", "A:tick", "B:tick", "A:late", "B:late"}));

    // Switched off inside a tick: stops at once, the same frame.
    actor.onTick = [&](Actor&) { b.setActive(false); };
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"B:disable", "A:tick", "A:late"}));
    b.setActive(true);
    take();
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"A:tick", "B:tick", "A:late", "B:late"}));

    // Moved in the tree: the ticks follow the new hierarchy order.
    b.setParent(nullptr);  // already a root: nothing changes
    a.setParent(&b);
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"B:tick", "A:tick", "B:late", "A:late"}));

    // Added in a before-the-first-frame hook: started in the same pass, ticked this frame.
    SceneObject& late = world.create("L");
    starter.onStart = nullptr;
    late.addComponent<Starter>().onStart = [](Starter& self) { self.object().addComponent<Recorder>(); };
    take();
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"L:create", "L:enable", "L:start", "B:tick", "A:tick", "L:tick",
                                                "B:late", "A:late", "L:late"}));

    // Destroyed: gone from the list after the end of the frame.
    world.destroy(b);
    t.frames(1);
    take();
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"L:tick", "L:late"}));
}

TEST(WorldCaches, AChangedTransformMovesEverythingBelowItAtOnce) {
    test::TestEngine t;
    eng::World& world = t.world();
    struct Case {
        const char* what;
        std::function<void(SceneObject& root, SceneObject& mid)> change;
        Vec3 leaf;  // the leaf's world position afterwards
    } cases[] = {
        {"root moved",
         [](SceneObject& r, SceneObject&) {
             r.transform().setLocalPosition({10, 0, 0});
         },
         {12, 2, 0}},
        {"middle moved",
         [](SceneObject&, SceneObject& m) {
             m.transform().setPosition(Vec3{5, 5, 0});
         },
         {6, 7, 0}},
        {"root turned a quarter",
         [](SceneObject& r, SceneObject&) {
             r.transform().setLocalEuler({0, 0, 90});
         },
         {-1, 2, 0}},
        {"middle scaled twice",
         [](SceneObject&, SceneObject& m) {
             m.transform().setLocalScale({2, 2, 1});
         },
         {4, 4, 0}},
        {"middle taken out of the root", [](SceneObject&, SceneObject& m) { m.setParent(nullptr, false); }, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& root = world.create("Root");
        SceneObject& mid = world.create("Mid", &root);
        SceneObject& leaf = world.create("Leaf", &mid);
        mid.transform().setLocalPosition({1, 0, 0});
        leaf.transform().setLocalPosition({1, 2, 0});
        root.transform().setLocalPosition({1, 0, 0});
        expectNear(leaf.transform().position(), {3, 2, 0}, std::string(c.what) + " (before)");
        c.change(root, mid);
        expectNear(leaf.transform().position(), c.leaf, c.what);
        world.destroy(root);
        world.destroy(mid);
        t.frames(1);
    }
}

TEST(WorldCaches, ADeepChainFollowsItsRootAndANewParent) {
    test::TestEngine t;
    eng::World& world = t.world();
    SceneObject* root = &world.create("Root");
    SceneObject* leaf = root;
    SceneObject* middle = nullptr;
    for (int i = 0; i < 200; ++i) {
        leaf = &world.create("Link", leaf);
        leaf->transform().setLocalPosition({0.5f, 0, 0});
        if (i == 100) middle = leaf;
    }
    expectNear(leaf->transform().position(), {100, 0, 0}, "chain of 200");
    root->transform().setLocalPosition({0, 3, 0});
    expectNear(leaf->transform().position(), {100, 3, 0}, "root moved");
    expectNear(middle->transform().position(), {50.5f, 3, 0}, "middle after the leaf was read");
    // Half of the chain under another root, keeping its place, then that root moves.
    SceneObject& other = world.create("Other");
    other.transform().setLocalPosition({-1, 0, 0});
    middle->setParent(&other);
    expectNear(leaf->transform().position(), {100, 3, 0}, "moved keeping its place");
    other.transform().setLocalPosition({-1, -3, 0});
    expectNear(leaf->transform().position(), {100, 0, 0}, "new root moved");
    expectNear(root->transform().position(), {0, 3, 0}, "old root stays");
}

}  // namespace
