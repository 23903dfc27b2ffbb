// Bodies: impulses and forces against mass, the ballistic path of a launch, sleep, bodies
// riding a moving parent, and layers that do not collide.
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::ForceMode2D;
using eng::Rigidbody2D;
using eng::Vec2;
using phystest::PhysicsTest;

namespace {

// Length of one physics step in seconds, which the tests use to turn step counts into time: 50
// steps make 1 second. The expected values hold only while the engine steps at this same length.
constexpr float kStep = 0.02f;

TEST_F(PhysicsTest, ImpulseLaunchFollowsTheBallisticPath) {
    // Like a stepping-stone jump: the launch velocity times the mass as an impulse.
    open(R"({"objects": [
      {"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Jumper", "position": [1, 2, 0], "components": [
         {"type": "Rigidbody2D", "mass": 2.5}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}
    ]})");
    auto& rb = comp<Rigidbody2D>("Jumper");
    const Vec2 v0{3, 4};
    rb.wakeUp();
    // Scaling by the mass cancels the division inside the impulse: (3, 4) × 2.5 = (7.5, 10), and
    // 7.5 / 2.5 gives back 3.
    rb.addImpulse(v0 * rb.mass);
    EXPECT_NEAR(rb.velocity().x, v0.x, 1e-5f) << "an impulse changes the velocity at once by impulse / mass";
    const float g = eng::Physics2D::gravity().y;
    // stepTo takes a total count and returns at once if the clock is already there, so these
    // numbers must rise. They stand for 0.2, 0.5, 0.8 and 1.2 seconds of flight.
    for (int n : {10, 25, 40, 60}) {
        stepTo("Clock", n);
        const float time = n * kStep;
        const Vec2 ideal{1 + v0.x * time, 2 + v0.y * time + 0.5f * g * time * time};
        // A fixed-step integrator runs ahead of the exact curve by at most g·step·t/2.
        const float tolerance = 0.5f * std::abs(g) * kStep * time + 1e-3f;
        // Nothing accelerates the body sideways, so x gets a tight bound: after 25 steps it should
        // be 1 + 3 × 0.5 = 2.5. Only y needs the integrator's allowance, while the velocity below
        // is tight again because equal steps of g add up without error.
        EXPECT_NEAR(pos("Jumper").x, ideal.x, 1e-3f) << "after " << n << " steps";
        EXPECT_NEAR(pos("Jumper").y, ideal.y, tolerance) << "after " << n << " steps";
        EXPECT_NEAR(rb.velocity().y, v0.y + g * time, 1e-3f);
    }
}

struct PushCase {
    ForceMode2D mode;
    float mass;
    Vec2 push;
    // Expected velocity of a body that starts at rest with gravity off.
    Vec2 velocityAfterOneStep;
};

TEST_F(PhysicsTest, ForceAndImpulseAgainstMass) {
    // Force: velocity change = force / mass × step. Impulse: impulse / mass. Whatever the size.
    const PushCase cases[] = {
        {ForceMode2D::Force, 1, {0, 50}, {0, 1}},
        {ForceMode2D::Force, 4, {0, 50}, {0, 0.25f}},
        {ForceMode2D::Impulse, 1, {3, 0}, {3, 0}},
        {ForceMode2D::Impulse, 4, {3, 0}, {0.75f, 0}},
    };
    for (const auto& c : cases) {
        // With gravityScale 0 the push is the only thing that changes the velocity; otherwise each
        // step would add gravity to y.
        open(R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
          {"name": "Flock", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                                           {"type": "BoxCollider2D", "size": [3, 1]}]}]})");
        auto& rb = comp<Rigidbody2D>("Flock");
        // The mass has to be set before the push, because an impulse is divided by the mass at the
        // moment it is added.
        rb.mass = c.mass;
        rb.addForce(c.push, c.mode);
        // Counting from the current tick makes "one step later" hold whatever the clock shows. For
        // mass 4, a force of 50 then gives 50 / 4 × 0.02 = 0.25, and an impulse of 3 gives 3 / 4 =
        // 0.75 with no step length in it.
        const int now = comp<phystest::Ticks>("Clock").ticks;
        stepTo("Clock", now + 1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterOneStep.x, 1e-4f) << "mass " << c.mass;
        EXPECT_NEAR(rb.velocity().y, c.velocityAfterOneStep.y, 1e-4f) << "mass " << c.mass;
        // No new push is added before this second step. A force that stayed on would bring the
        // first case to 2 instead of 1.
        stepTo("Clock", now + 2);
        EXPECT_NEAR(rb.velocity().y, c.velocityAfterOneStep.y, 1e-4f) << "a force lasts one step";
    }
}

TEST_F(PhysicsTest, SleepingBodyStaysUntilWokenEvenWhenMoved) {
    open(R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Child", "position": [0, 5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})");
    auto& rb = comp<Rigidbody2D>("Child");
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    stepTo("Clock", 20);
    // The body hangs in mid-air with gravity on, so an exact 5 after 20 steps shows that no step
    // moved it at all.
    EXPECT_EQ(pos("Child").y, 5.0f);
    obj("Child").transform().setPosition(Vec2{2, 6});  // moved by hand towards a landing point
    stepTo("Clock", 21);
    EXPECT_TRUE(rb.isSleeping()) << "moving the transform does not wake it";
    EXPECT_EQ(rb.position().x, 2.0f);
    EXPECT_EQ(pos("Child").y, 6.0f);
    rb.wakeUp();
    // The clock stood at 21, so the body has nine steps, 0.18 seconds, to start falling from 6.
    stepTo("Clock", 30);
    EXPECT_TRUE(rb.isAwake());
    EXPECT_LT(pos("Child").y, 6.0f);
}

struct RiderCase {
    const char* rider;  // Rigidbody2D fields
    // Whether the body is put to sleep after parenting and before the first step.
    bool asleep;
    const char* why;
};

// A platform (a collider without a body, moved by its transform) slides right at 2 units
// a second with a rider standing on it.
const char* kPlatform = R"({"objects": [
  {"name": "Clock", "components": [{"type": "Ticks"}]},
  {"name": "Stone", "components": [{"type": "BoxCollider2D", "size": [4, 0.5]}, {"type": "Slider", "velocity": [2, 0]}]},
  {"name": "Rider", "position": [0, 0.5, 0], "components": [
     {"type": "Rigidbody2D", RIDER}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}
]})";

// Builds the platform scene by putting the rider's fields in place of the RIDER marker. The
// template is not valid JSON until then, and the text must be one or more complete "key": value
// pairs without an outer comma. The search is case-sensitive, so the object name "Rider" is left
// alone; if the marker were gone, replace would throw std::out_of_range.
std::string platformScene(const std::string& rider) {
    std::string s = kPlatform;
    s.replace(s.find("RIDER"), 5, rider);
    return s;
}

TEST_F(PhysicsTest, ParentedBodyRidesAMovingPlatform) {
    const RiderCase cases[] = {
        {R"("bodyType": "Dynamic")", false, "awake dynamic body"},
        {R"("bodyType": "Dynamic")", true, "sleeping dynamic body"},
        {R"("bodyType": "Kinematic")", false, "kinematic body"},
    };
    for (const auto& c : cases) {
        open(platformScene(c.rider));
        // From here on the rider's path is "Stone/Rider". The stone is still at the origin, so the
        // rider's local and world positions start out equal, and its height of 0.5 is half the
        // stone plus half the rider, 0.25 + 0.25.
        obj("Rider").setParent(&obj("Stone"));
        if (c.asleep) comp<Rigidbody2D>("Stone/Rider").sleep();
        stepTo("Clock", 50);  // one second: the stone went 2 units
        EXPECT_NEAR(pos("Stone").x, 2.0f, 1e-3f);
        EXPECT_NEAR(pos("Stone/Rider").x, 2.0f, 0.02f) << c.why;
        EXPECT_NEAR(pos("Stone/Rider").y, 0.5f, 0.02f) << c.why << " stays on top";
        // A rider left behind would show a world x of 0 and a local x of -2.
        EXPECT_NEAR(obj("Stone/Rider").transform().localPosition().x, 0.0f, 0.02f) << c.why;
        if (c.asleep) {
            EXPECT_TRUE(comp<Rigidbody2D>("Stone/Rider").isSleeping()) << "riding did not wake it";
        }
    }
}

TEST_F(PhysicsTest, UnparentedRiderIsLeftBehind) {
    // Friction alone does not carry a body on a collider moved by its transform, which is
    // why the stepping stones make the child their child object.
    open(platformScene(R"("bodyType": "Dynamic")"));
    // The stone is 4 wide and moves 2 units, so its left edge has just reached x = 0 and still
    // lies under the rider's centre.
    stepTo("Clock", 50);
    EXPECT_NEAR(pos("Rider").x, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, KinematicMovePositionSweepsInOneStep) {
    open(R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Lift", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]}]})");
    auto& rb = comp<Rigidbody2D>("Lift");
    rb.movePosition({1, 0.5f});
    stepTo("Clock", 1);
    EXPECT_NEAR(pos("Lift").x, 1.0f, 1e-4f);
    EXPECT_NEAR(pos("Lift").y, 0.5f, 1e-4f);
    // Two further steps with no new target: a leftover velocity would carry the lift one more unit
    // in x on each of them.
    stepTo("Clock", 3);
    EXPECT_NEAR(pos("Lift").x, 1.0f, 1e-4f) << "and stops there";
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThrough) {
    open(R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
      {"name": "Ground", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "ContactLog"}]},
      {"name": "Ghost", "layer": "NPC", "position": [0, 2, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.5}]}]})");
    const int ground = eng::Layers::index("Ground"), npc = eng::Layers::index("NPC");
    // Set before the first step, so the two never get a chance to touch. The check below swaps the
    // arguments to show that the pair has no order.
    eng::Physics2D::setLayersCollide(ground, npc, false);
    EXPECT_FALSE(eng::Physics2D::layersCollide(npc, ground)) << "both ways";
    stepTo("Clock", 50);
    // At -1 the ball's top is level with the ground's underside at -0.5, so anything lower has
    // passed right through. Had they collided, it would rest at y = 1.
    EXPECT_LT(pos("Ghost").y, -1.0f);
    EXPECT_TRUE(phystest::hits().empty());
    // The ghost is well below the origin by now, so only the ground can be found here.
    EXPECT_NE(eng::Physics2D::overlapPoint({0, 0}), nullptr) << "queries still see it";
    // The pair is set through a static call that names no scene, so it is put back for whatever
    // runs next. The checks above are EXPECTs, which let the test go on to this line after a
    // failure.
    eng::Physics2D::setLayersCollide(ground, npc, true);
}

}  // namespace
