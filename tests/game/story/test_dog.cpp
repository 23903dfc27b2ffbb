// The companion dog trails the child along the child's own waypoints.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/explore/PathFinding.h"
#include "game/story/Story_DogCtrl.h"
#include "support/TestEngine.h"

namespace {

// The dog starts 3 units left of the child, inside the distance at which it waits, so any movement
// has to come from the child walking away.
const char* kField = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 10}]},
  {"name": "A**", "children": [{"name": "A*", "components": [
     {"type": "Grid", "gridWorldSize": [60, 20], "nodeRadius": 0.5},
     {"type": "PathFinding", "seeker": "Player"}]}]},
  {"name": "Player", "position": [0.5, 0.5, 0], "components": [{"type": "Player"}]},
  {"name": "Dog", "position": [-2.5, 0.5, 0], "components": [
     {"type": "SpriteRenderer", "sprite": "dog_s_0"}, {"type": "Animator", "controller": "dog"},
     {"type": "Story_DogCtrl", "playerAnim": "Dog"}]}
]})";

class Dog : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
        // The scene's name matters: whether the dog follows at all depends on it, and under this
        // one it does.
        t->openScene("TestingScene", kField);
        t->frames(1);
        pf = t->world().findPath("A**/A*")->getComponent<game::PathFinding>();
        dog = t->world().find("Dog");
    }
    void touchWorld(float x, float y) {
        eng::Vec2 s = eng::Camera::main()->worldToScreen({x, y, 0});
        t->tap(s.x, s.y);
    }
    eng::Vec3 dogAt() { return dog->transform().position(); }
    bool dogWalking() { return dog->getComponent<eng::Animator>()->getBool("Walking"); }
    std::unique_ptr<test::TestEngine> t;
    game::PathFinding* pf = nullptr;
    eng::SceneObject* dog = nullptr;
};

TEST_F(Dog, WaitsWhileCloseThenTrailsAndStopsWithTheChild) {
    // The target is 25 units to the child's right, far enough for the gap to outgrow the dog's
    // waiting distance on the way.
    touchWorld(25.5f, 0.5f);
    t->frames(2);
    // Without a long queue the dog could be standing still for want of waypoints, and the next
    // check would prove nothing about distance.
    ASSERT_GE(pf->wayQueue.size(), 6u);
    EXPECT_EQ(dogAt().x, -2.5f) << "within 6 units of the child with a long walk ahead: it waits";
    t->seconds(1.2);
    EXPECT_GT(dogAt().x, -2.4f) << "the child is far enough: the dog follows";
    EXPECT_TRUE(dogWalking());
    EXPECT_EQ(dog->getComponent<eng::Animator>()->getFloat("DirX"), 1.0f);
    t->seconds(4);
    EXPECT_TRUE(pf->wayQueue.empty());
    EXPECT_FALSE(dogWalking()) << "stops as soon as the child's queue is empty";
    // The dog stops short of the target because its walk ends with the child's queue, not at the
    // child's place. The last second shows that it does not creep on.
    const float stoppedAt = dogAt().x;
    EXPECT_LT(stoppedAt, 25.5f);
    t->seconds(1);
    EXPECT_EQ(dogAt().x, stoppedAt);
}

TEST_F(Dog, StaysWhereItIsInScenesWhereItDoesNotFollow) {
    // The same field is opened under another name, so the name is the one thing that can keep the
    // dog still.
    t->openScene("Story0-1-like", kField);
    t->frames(1);
    // Opening a scene replaces its objects, so the pointers from SetUp have to be looked up again.
    pf = t->world().findPath("A**/A*")->getComponent<game::PathFinding>();
    dog = t->world().find("Dog");
    touchWorld(25.5f, 0.5f);
    t->seconds(3);
    EXPECT_EQ(dogAt().x, -2.5f);
    EXPECT_FALSE(game::Story_DogCtrl::follows("Story0-1"));
    EXPECT_TRUE(game::Story_DogCtrl::follows("Story2-3"));
}

}  // namespace
