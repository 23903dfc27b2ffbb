// Contact and trigger hooks: order of enter, stay and exit for both sides, triggers,
// switched-off and destroyed objects, and nothing at all while the clock scale is 0.
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vec2;
using phystest::hits;
using phystest::phases;
using phystest::PhysicsTest;
using Lines = std::vector<std::string>;

namespace {

// A ball 2.5 above a ground box; it lands after about 0.7 s.
const char* kFall = R"({"objects": [
  {"name": "Clock", "components": [{"type": "Ticks"}]},
  {"name": "Ground", "layer": "Ground", "components": [
     {"type": "BoxCollider2D", "size": [10, 1]}, {"type": "ContactLog"}]},
  {"name": "Ball", "position": [0, 3, 0], "components": [
     {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.5}, {"type": "ContactLog"}]}
]})";

TEST_F(PhysicsTest, FallingBodyLandsWithEnterThenStayThenExit) {
    open(kFall);
    stepTo("Clock", 60);
    EXPECT_NEAR(pos("Ball").y, 1.0f, 0.02f) << "resting on the ground's top at 0.5";
    ASSERT_GE(hits().size(), 4u);
    // The ground was made first, so it hears first; enter comes once, then a stay per step.
    EXPECT_EQ(Lines(hits().begin(), hits().begin() + 4),
              (Lines{"Ground:enter:Ball", "Ball:enter:Ground", "Ground:stay:Ball", "Ball:stay:Ground"}));

    obj("Ball").transform().setPosition(Vec2{0, 6});  // lifted off: the body goes with its transform
    stepTo("Clock", 61);
    EXPECT_EQ(phases("Ball:"), (Lines{"Ball:enter:Ground", "Ball:stay:Ground", "Ball:exit:Ground"}));
    EXPECT_EQ(phases("Ground:"), (Lines{"Ground:enter:Ball", "Ground:stay:Ball", "Ground:exit:Ball"}));
    EXPECT_EQ(hits().back(), "Ball:exit:Ground");
}

TEST_F(PhysicsTest, ContactTellsPointTagAndImpactVelocity) {
    open(kFall);
    obj("Ground").setTag("Floor");
    auto& log = comp<phystest::ContactLog>("Ball");
    while (hits().empty()) t->frames(1);
    EXPECT_EQ(log.last.otherTag, "Floor");
    EXPECT_EQ(log.last.otherCollider, obj("Ground").getComponent<eng::Collider2D>());
    EXPECT_NEAR(log.last.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(log.last.point.x, 0.0f, 0.05f);
    // It hit the ground falling at about sqrt(2 g 2) = 6.3: seen from the ball, the ground comes up.
    EXPECT_NEAR(log.last.relativeVelocity.y, 6.3f, 0.4f);
    EXPECT_NEAR(comp<phystest::ContactLog>("Ground").last.relativeVelocity.y, -6.3f, 0.4f);
}

TEST_F(PhysicsTest, TriggerEnterAndExitWithoutPushing) {
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, {"type": "ContactLog"}]},
      {"name": "Bird", "position": [-3, 0, 0], "components": [
         {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.25}, {"type": "ContactLog"}]}
    ]})");
    comp<eng::Rigidbody2D>("Bird").setVelocity({5, 0});
    stepTo("Clock", 60);  // 6 units: through the zone and out
    EXPECT_EQ(phases("Bird:"), (Lines{"Bird:trigger-enter:Zone", "Bird:trigger-stay:Zone", "Bird:trigger-exit:Zone"}));
    EXPECT_EQ(phases("Zone:"), (Lines{"Zone:trigger-enter:Bird", "Zone:trigger-stay:Bird", "Zone:trigger-exit:Bird"}));
    EXPECT_NEAR(comp<eng::Rigidbody2D>("Bird").velocity().x, 5.0f, 1e-4f) << "a trigger does not push";
    EXPECT_NEAR(pos("Bird").x, 3.0f, 0.01f);
}

TEST_F(PhysicsTest, NothingMovesOrTouchesWhileTheClockIsStopped) {
    open(kFall);
    t->clock().setScale(0);
    t->frames(120);
    EXPECT_EQ(pos("Ball").y, 3.0f);
    EXPECT_EQ(comp<phystest::Ticks>("Clock").ticks, 0);
    comp<eng::Rigidbody2D>("Ball").setVelocity({0, -50});
    t->frames(120);
    EXPECT_EQ(pos("Ball").y, 3.0f) << "even a fast body waits for the clock";
    EXPECT_TRUE(hits().empty());
    t->clock().setScale(1);
    t->frames(30);
    EXPECT_FALSE(hits().empty());
}

TEST_F(PhysicsTest, SwitchedOffColliderIsNotFoundAndGetsNoContacts) {
    open(kFall);
    obj("Ground").setActive(false);
    EXPECT_EQ(eng::Physics2D::overlapPoint({0, 0}), nullptr);
    stepTo("Clock", 60);
    EXPECT_LT(pos("Ball").y, -3.0f) << "fell through";
    EXPECT_TRUE(hits().empty());
}

TEST_F(PhysicsTest, SwitchingOffMidContactEndsItForTheOtherSideOnly) {
    open(kFall);
    stepTo("Clock", 60);
    obj("Ground").setActive(false);
    hits().clear();
    stepTo("Clock", 61);
    EXPECT_EQ(hits(), (Lines{"Ball:exit:Ground"})) << "the switched-off ground hears nothing";
    obj("Ground").setActive(true);
    stepTo("Clock", 62);
    EXPECT_EQ(phases("Ball:"), (Lines{"Ball:exit:Ground", "Ball:enter:Ground"})) << "back on, still overlapping";
}

TEST_F(PhysicsTest, DisablingColliderMidContactGivesBothObjectsAnExit) {
    open(kFall);
    stepTo("Clock", 60);
    comp<eng::Collider2D>("Ground").setEnabled(false);
    hits().clear();
    stepTo("Clock", 61);
    // The ground object is still on: its other components hear the exit.
    EXPECT_EQ(hits(), (Lines{"Ground:exit:Ball", "Ball:exit:Ground"}));
}

TEST_F(PhysicsTest, DestroyingAnObjectMidContactGivesTheSurvivorAnExit) {
    open(kFall);
    stepTo("Clock", 60);
    t->world().destroy(obj("Ground"));
    t->frames(1);  // removed at the end of this frame
    hits().clear();
    const auto before = comp<phystest::Ticks>("Clock").ticks;
    stepTo("Clock", before + 2);
    EXPECT_EQ(hits(), (Lines{"Ball:exit:(gone)"}));
    EXPECT_EQ(comp<phystest::ContactLog>("Ball").last.otherCollider, nullptr);
    EXPECT_EQ(comp<phystest::ContactLog>("Ball").last.otherTag, "Untagged");
}

TEST_F(PhysicsTest, DestroyingTheOtherFromInsideAnEnterHook) {
    // A basket that removes each fruit it touches, as the fruit game does.
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Basket", "components": [{"type": "BoxCollider2D", "size": [4, 1]}, {"type": "Catcher"}, {"type": "ContactLog"}]},
      {"name": "Fruit", "position": [0, 2, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3}, {"type": "ContactLog"}]},
      {"name": "Fruit2", "position": [1, 4, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3}, {"type": "ContactLog"}]}
    ]})");
    stepTo("Clock", 80);
    EXPECT_EQ(t->world().findPath("Fruit"), nullptr);
    EXPECT_EQ(t->world().findPath("Fruit2"), nullptr);
    EXPECT_EQ(hits(), (Lines{"Basket:enter:Fruit", "Fruit:enter:Basket", "Basket:exit:(gone)", "Basket:enter:Fruit2",
                             "Fruit2:enter:Basket", "Basket:exit:(gone)"}));
}

}  // namespace
