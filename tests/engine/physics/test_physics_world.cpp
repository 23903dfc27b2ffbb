// The physics world across the life of a scene: scene changes, copies, colliders below a
// body, shapes rebuilt while touching, settings files and bad scene data.
#include <filesystem>
#include <fstream>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Physics2D;
using eng::Vec2;
using phystest::hits;
using phystest::phases;
using phystest::PhysicsTest;
using Lines = std::vector<std::string>;

namespace {

// Opens small scenes from JSON text, moves them on by the ticks of their Clock object or by
// frames, and checks what physics makes of them. overlapPoint tells which colliders take part,
// object positions tell where bodies went, and the logged phases tell what ContactLog heard.
// Several tests query straight after a change with no step in between, so such a change has to
// show at the very next query. The settings test uses no scene, but needs the layer names loaded
// before it reads a file that mentions them.
TEST_F(PhysicsTest, SceneChangeStartsAFreshWorldButKeepsSurvivors) {
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "ContactLog"}]},
      {"name": "Keeper", "position": [0, 1, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}, {"type": "ContactLog"}]}]})");
    stepTo("Clock", 60);  // the keeper rests on the ground
    t->world().keepAcrossScenes(obj("Keeper"));
    t->addScene("Next", R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Floor", "position": [0, -3, 0], "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "ContactLog"}]}]})");
    t->engine().scenes().loadScene("Next");
    t->frames(1);
    // Emptied so that the phases checked at the end hold nothing logged before this point.
    hits().clear();
    // Each of the three points lies in one collider only: the old ground covered y -0.5 to 0.5,
    // the floor covers -3.5 to -2.5, and the keeper sits around y 1.
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "the old ground is gone";
    EXPECT_NE(Physics2D::overlapPoint({0, -3}), nullptr);
    EXPECT_NE(Physics2D::overlapPoint({0, 1}), nullptr) << "the survivor's collider is in the new world";
    stepTo("Clock", 60);
    // The floor's top is at -3 + 0.5 = -2.5, and the keeper's half height of 0.5 puts its centre
    // at -2.
    EXPECT_NEAR(pos("Keeper").y, -2.0f, 0.02f) << "it fell onto the new floor";
    EXPECT_EQ(phases("Keeper:"), (Lines{"Keeper:enter:Floor", "Keeper:stay:Floor"})) << "no exit from the old ground";
}

// Copies of an inactive template start inactive too, until setActive. At x -2 and 2 with a radius
// of 0.3 they cannot touch each other, so one falling while the other rises shows two separate
// bodies.
TEST_F(PhysicsTest, CopiesOfATemplateGetTheirOwnBodies) {
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Fruit", "active": false, "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3}]}]})");
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "the switched-off template takes no part";
    auto& a = t->world().instantiate(obj("Fruit"), {-2, 0, 0});
    auto& b = t->world().instantiate(obj("Fruit"), {2, 0, 0});
    a.setActive(true);
    b.setActive(true);
    b.getComponent<eng::Rigidbody2D>()->setVelocity({0, 5});
    stepTo("Clock", 10);
    EXPECT_LT(a.transform().position().y, 0.0f);
    EXPECT_GT(b.transform().position().y, 0.0f);
    EXPECT_EQ(obj("Fruit").transform().position().y, 0.0f);
}

// The cart has no collider of its own and is held up by the wheel's. fixedRotation keeps the wheel
// one unit below the cart and one to its right, so both heights can be foretold.
TEST_F(PhysicsTest, ColliderBelowABodyMovesWithItAndBothObjectsHear) {
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "ContactLog"}]},
      {"name": "Cart", "position": [0, 3, 0], "components": [{"type": "Rigidbody2D", "fixedRotation": true}, {"type": "ContactLog"}],
       "children": [{"name": "Wheel", "position": [1, -1, 0], "components": [
          {"type": "CircleCollider2D", "radius": 0.5}, {"type": "ContactLog"}]}]}]})");
    stepTo("Clock", 60);
    // The ground's top at 0.5 plus the radius 0.5 gives 1 for the wheel, and its local y of -1
    // puts the cart at 2.
    EXPECT_NEAR(pos("Cart/Wheel").y, 1.0f, 0.02f) << "the wheel rests on the ground";
    EXPECT_NEAR(pos("Cart").y, 2.0f, 0.02f) << "carrying the cart";
    EXPECT_EQ(phases("Wheel:"), (Lines{"Wheel:enter:Ground", "Wheel:stay:Ground"}));
    EXPECT_EQ(phases("Cart:"), (Lines{"Cart:enter:Ground", "Cart:stay:Ground"}));
    EXPECT_EQ(phases("Ground:"), (Lines{"Ground:enter:Wheel", "Ground:stay:Wheel"}))
        << "the other is the collider's object";
}

// No frame or step runs here, so each query has to pick up the body's latest state by itself, even
// after a plain write to the simulated field. The collider stays enabled throughout.
TEST_F(PhysicsTest, BodyTakingNoPartTakesItsCollidersWithIt) {
    open(R"({"objects": [
      {"name": "Crate", "components": [{"type": "Rigidbody2D", "simulated": false}, {"type": "BoxCollider2D"}]}]})");
    auto& rb = comp<eng::Rigidbody2D>("Crate");
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "not simulated";
    rb.simulated = true;
    EXPECT_NE(Physics2D::overlapPoint({0, 0}), nullptr);
    rb.setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "disabled body";
    EXPECT_EQ(rb.velocity(), Vec2{}) << "reads as zero";
    rb.setEnabled(true);
    EXPECT_NE(Physics2D::overlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, BodyAddedLaterTakesOverTheStaticCollider) {
    open(R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Rock", "position": [0, 5, 0], "components": [{"type": "BoxCollider2D"}]}]})");
    stepTo("Clock", 10);
    EXPECT_EQ(pos("Rock").y, 5.0f) << "a collider alone stays put";
    obj("Rock").addComponent<eng::Rigidbody2D>();
    stepTo("Clock", 30);
    EXPECT_LT(pos("Rock").y, 4.5f) << "now it falls";
    // The rock is below 4.5 by now, outside the box it filled at y 5 (4.5 to 5.5), so a collider
    // left behind would not be found here.
    EXPECT_NE(Physics2D::overlapPoint(pos("Rock").xy()), nullptr) << "its collider went with it";
    // Destroys the component, not the object. The height is read after the following frame, once
    // the removal has taken effect.
    t->world().destroy(*obj("Rock").getComponent<eng::Rigidbody2D>());
    t->frames(1);
    const float y = pos("Rock").y;
    stepTo("Clock", 50);
    EXPECT_EQ(pos("Rock").y, y) << "static again without its body";
    EXPECT_NE(Physics2D::overlapPoint({0, y}), nullptr);
}

// Scale and friction both change while the ball rests on the ground. If the contact were dropped
// and made anew, the log would show an exit and a second enter.
TEST_F(PhysicsTest, RebuildingAShapeWhileTouchingIsNoExit) {
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
      {"name": "Ball", "position": [0, 1, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.5}, {"type": "ContactLog"}]}]})");
    stepTo("Clock", 20);
    // The radius grows from 0.5 to 0.5 * 1.2 = 0.6, so the centre has to rise from 1 to 0.5 + 0.6
    // = 1.1.
    obj("Ball").transform().setLocalScale({1.2f, 1.2f, 1});
    comp<eng::CircleCollider2D>("Ball").friction = 0.9f;
    stepTo("Clock", 40);
    EXPECT_EQ(phases("Ball:"), (Lines{"Ball:enter:Ground", "Ball:stay:Ground"}));
    EXPECT_NEAR(pos("Ball").y, 1.1f, 0.02f) << "the bigger ball stands higher";
}

struct SettingsCase {
    const char* file;
    const char* problem;  // "" when it reads
};

TEST(PhysicsSettingsFile, ReadsGravityAndIgnoredPairsOrSaysWhatIsWrong) {
    // The settings name layers such as "Player", so the names have to be known before any case is
    // read.
    eng::Layers::load(std::string(WH_DEFAULT_ASSETS_DIR) + "/project/layers.json");
    const std::string path = test::freshTempDir("physics-settings") + "/physics.json";
    const SettingsCase cases[] = {
        {R"({"gravity": [0, -5], "ignoredCollisions": [["Player", "NPC"], [0, "Water"]]})", ""},
        {R"({"gravity": [0]})", "gravity: expected [x, y]"},
        {R"({"ignoredCollisions": [["Player", "Nobody"]]})", "ignoredCollisions[0]: unknown layer \"Nobody\""},
        {R"({"ignoredCollisions": [["Player"]]})", "ignoredCollisions[0]: expected [layer, layer]"},
        {R"({"gravity": [0, -9.81], "gravty": 1})", "unknown setting \"gravty\""},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so load finds the whole text.
        // Opening the file again empties it of the case before.
        std::ofstream(path) << c.file;
        eng::PhysicsSettings s;
        const std::string err = s.load(path);
        if (*c.problem == 0) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(s.gravity.y, -5.0f);
            // The file lists Player before NPC and 0 before Water; asking the other way round
            // shows that a pair holds in both orders.
            EXPECT_FALSE(s.collides(eng::Layers::index("NPC"), eng::Layers::index("Player")));
            EXPECT_FALSE(s.collides(eng::Layers::index("Water"), 0));
            EXPECT_TRUE(s.collides(eng::Layers::index("Player"), eng::Layers::index("Player")));
        } else {
            EXPECT_NE(err.find(c.problem), std::string::npos) << err;
        }
    }
    EXPECT_NE(eng::PhysicsSettings{}.load(path + ".missing").find("cannot open"), std::string::npos);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST_F(PhysicsTest, BadColliderValuesAreSceneFileErrors) {
    const char* bad[][2] = {
        {R"({"type": "BoxCollider2D", "size": [-1, 2]})", "size must be 0 or more"},
        {R"({"type": "CircleCollider2D", "radius": -0.5})", "radius must be 0 or more"},
        {R"({"type": "Rigidbody2D", "mass": 0})", "mass must be above 0"},
        {R"({"type": "CapsuleCollider2D", "direction": "Sideways"})", "CapsuleDirection2D"},
        {R"({"type": "SphereCollider", "radius": -1})", "radius must be 0 or more"},
    };
    for (auto& [component, message] : bad) {
        // Two cases expect the same radius message, so without this the line logged for
        // CircleCollider2D would also satisfy SphereCollider.
        eng::Log::clear();
        t->addScene("Bad", std::string(R"({"objects": [{"name": "X", "components": [)") + component + "]}]}");
        EXPECT_FALSE(t->engine().scenes().loadNow("Bad")) << component;
        EXPECT_TRUE(eng::Log::contains(message)) << component << " should say: " << message;
    }
}

// A scale of 0 leaves the box without area. Unlike a negative size this is no error: the object
// loads, is not found by queries, and is found again as soon as its scale grows.
TEST_F(PhysicsTest, ZeroSizedColliderTakesNoPartUntilItGrows) {
    open(R"({"objects": [{"name": "Seed", "scale": [0, 0], "components": [{"type": "BoxCollider2D"}]}]})");
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    t->frames(5);
    obj("Seed").transform().setLocalScale({1, 1, 1});
    EXPECT_NE(Physics2D::overlapPoint({0, 0}), nullptr);
}

}  // namespace
