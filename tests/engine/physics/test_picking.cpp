// Object touch: which object a press lands on when colliders overlap, and that the
// touched object's components hear it.
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vec2;
using eng::Vec3;
using phystest::PhysicsTest;

namespace {

// Presses on points of a 1920 x 1080 screen and checks which object the physics module finds
// there. Each test opens a scene and then installs a camera, without which neither picking nor
// screenPointOf gives a result. The screen centre (960, 540) looks at world (0, 0), one unit is
// 100 pixels, and screen y runs downwards. No hit becomes an empty name, so misses can stand in
// the same table as hits. The tap test goes further and counts the touches that reach the objects'
// components.
std::string pickedAtCentre(eng::Engine& e) {
    eng::SceneObject* o = e.module<eng::PhysicsModule>()->pickObject({960, 540});
    return o ? o->name() : "";
}

struct PickCase {
    const char* objects;
    const char* expected;
    const char* why;
};

TEST_F(PhysicsTest, TopmostColliderUnderTheTouch) {
    // The cases also fix the order of the rules. touchPriority comes before depth, since Wide at z
    // -2 is nearer than Near at -1 and still loses, and depth comes before hierarchy order. The
    // last box is shifted by 0.6 and spans x 0.1 to 1.1, so a press at 0 misses it.
    const PickCase cases[] = {
        {R"({"name": "Npc", "components": [{"type": "CircleCollider2D", "isTrigger": true}]})", "Npc",
         "trigger colliders can be touched"},
        {R"({"name": "Near", "position": [0, 0, -1], "components": [{"type": "BoxCollider2D"}]},
            {"name": "Far", "components": [{"type": "BoxCollider2D"}]})",
         "Near", "nearer the camera wins over later in the file"},
        {R"({"name": "First", "components": [{"type": "BoxCollider2D"}]},
            {"name": "Second", "components": [{"type": "BoxCollider2D"}]})",
         "Second", "same depth: later in hierarchy order"},
        {R"({"name": "Parent", "components": [{"type": "BoxCollider2D"}], "children": [
               {"name": "Child", "components": [{"type": "BoxCollider2D"}]}]})",
         "Child", "a child comes after its parent"},
        {R"({"name": "Parent", "components": [{"type": "BoxCollider2D"}], "children": [
               {"name": "Child", "components": [{"type": "BoxCollider2D"}]}]},
            {"name": "Later", "components": [{"type": "BoxCollider2D"}]})",
         "Later", "depth first: a later root comes after the children of earlier ones"},
        {R"({"name": "Ground", "components": [{"type": "BoxCollider2D"}]},
            {"name": "Glass", "layer": "Ignore Raycast", "position": [0, 0, -5], "components": [{"type": "BoxCollider2D"}]})",
         "Ground", "\"Ignore Raycast\" cannot be touched"},
        {R"({"name": "Near", "position": [0, 0, -1], "components": [{"type": "BoxCollider2D"}]},
            {"name": "Wide", "position": [0, 0, -2], "components": [{"type": "BoxCollider2D", "size": [4, 4], "touchPriority": -1}]})",
         "Near", "a touch area that steps back yields to any other under the touch"},
        {R"({"name": "Wide", "components": [{"type": "BoxCollider2D", "size": [4, 4], "touchPriority": -1}]})", "Wide",
         "and takes the touch where it is alone"},
        {R"({"name": "Gone", "components": [{"type": "BoxCollider2D", "enabled": false}]})", "", "disabled collider"},
        {R"({"name": "Aside", "components": [{"type": "BoxCollider2D", "offset": [0.6, 0]}]})", "",
         "the press misses the shifted box"},
    };
    for (const auto& c : cases) {
        open(std::string(R"({"objects": [)") + c.objects + "]}");
        installCamera();
        EXPECT_EQ(pickedAtCentre(t->engine()), c.expected) << c.why;
    }
}

TEST_F(PhysicsTest, DrawOrderDecidesBeforeDepth) {
    open(R"({"objects": [
      {"name": "Top", "position": [0, 0, 3], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Bottom", "position": [0, 0, -3], "components": [{"type": "BoxCollider2D"}]}]})");
    installCamera();
    auto* physics = t->engine().module<eng::PhysicsModule>();
    // The higher number wins. Top lies at z 3, behind Bottom at -3, so depth alone would pick
    // Bottom.
    physics->setDrawOrder([](const eng::SceneObject& o) { return o.name() == "Top" ? 1.0 : 0.0; });
    EXPECT_EQ(pickedAtCentre(t->engine()), "Top");
}

TEST_F(PhysicsTest, SpriteSortingOrderRanksByDefault) {
    const auto* sprite = eng::ComponentRegistry::instance().find("SpriteRenderer");
    // Checked first, so that a missing component or field is reported by name here and not as a
    // puzzling wrong pick below.
    ASSERT_TRUE(sprite && sprite->field("sortingOrder")) << "no SpriteRenderer with sortingOrder registered";
    open(R"({"objects": [
      {"name": "Drawn", "components": [{"type": "BoxCollider2D"}, {"type": "SpriteRenderer", "sortingOrder": 5}]},
      {"name": "Plain", "position": [0, 0, -3], "components": [{"type": "BoxCollider2D"}]}]})");
    installCamera();
    // No draw order is set in this test, so the default has to rank sortingOrder 5 above an object
    // without a sprite, although Plain is nearer the camera.
    EXPECT_EQ(pickedAtCentre(t->engine()), "Drawn");
}

TEST_F(PhysicsTest, TapReachesOnlyTheTopmostObject) {
    open(R"({"objects": [
      {"name": "Dog", "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "TouchCount"}]},
      {"name": "Bird", "position": [0.5, 0, 0], "components": [
         {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}, {"type": "TouchCount"}]}]})");
    t->tap(960, 540);  // no camera yet: nothing can be picked, nothing breaks
    EXPECT_EQ(comp<phystest::TouchCount>("Dog").touches + comp<phystest::TouchCount>("Bird").touches, 0);
    installCamera();
    // The bird's circle spans x 0 to 1, so this press lies right on its edge. A smaller radius or
    // a shift to the right would hand the tap to the dog.
    t->tap(960, 540);   // (0, 0): both overlap it, Bird is later
    // (900 - 960) / 100 = -0.6 is inside the dog's box, which spans -1 to 1, and left of the bird.
    t->tap(900, 540);   // (-0.6, 0): only the dog
    t->tap(1500, 540);  // nothing there
    EXPECT_EQ(comp<phystest::TouchCount>("Bird").touches, 1);
    EXPECT_EQ(comp<phystest::TouchCount>("Dog").touches, 1);
}

TEST_F(PhysicsTest, ScreenPointOfAnObjectIsItsColliderCentre) {
    open(R"({"objects": [
      {"name": "Sign", "position": [2, 1, 0], "components": [{"type": "BoxCollider2D", "offset": [0, 1], "size": [1, 2]}]},
      {"name": "Air", "position": [2, 1, 0]}]})");
    auto* physics = t->engine().module<eng::PhysicsModule>();
    EXPECT_FALSE(physics->screenPointOf(obj("Sign"))) << "no camera";
    installCamera();
    auto p = physics->screenPointOf(obj("Sign"));
    ASSERT_TRUE(p);
    // The collider's centre is the position (2, 1) plus the offset (0, 1), so (2, 2): x = 960 +
    // 200 and y = 540 - 200. The object's own position would give y 440.
    EXPECT_NEAR(p->x, 1160, 0.01f);
    EXPECT_NEAR(p->y, 340, 0.01f);
    EXPECT_FALSE(physics->screenPointOf(obj("Air"))) << "no collider: left to other layers";
}

}  // namespace
