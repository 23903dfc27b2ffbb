// Circle, point and sphere overlap queries: layer masks, exact shapes, scale and rotation,
// switched-off objects, and queries made while a scene is still being switched on.
#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::LayerMask;
using eng::Physics2D;
using eng::Vec2;
using eng::Vec3;
using phystest::PhysicsTest;

namespace {

// Wall: box 2x2 at the origin. Pond: circle r 1. Npc: a trigger capsule 1 wide, 2 tall.
// Diamond: a 2x2 box turned 45°. Wide: a 1x1 box scaled 3 in x. Off and Disabled take no part.
const char* kShapes = R"({"objects": [
  {"name": "Wall", "layer": "Obstacle", "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
  {"name": "Pond", "layer": "Water", "position": [5, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 1}]},
  {"name": "Npc", "layer": "NPC", "position": [10, 0, 0],
   "components": [{"type": "CapsuleCollider2D", "size": [1, 2], "isTrigger": true}]},
  {"name": "Diamond", "layer": "Obstacle", "position": [20, 0, 0], "rotation": 45,
   "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
  {"name": "Wide", "layer": "Obstacle", "position": [30, 0, 0], "scale": [3, 1],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"name": "Off", "layer": "Obstacle", "active": false, "position": [0, 5, 0],
   "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
  {"name": "Disabled", "layer": "Obstacle", "position": [0, -5, 0],
   "components": [{"type": "BoxCollider2D", "enabled": false, "size": [2, 2]}]},
  {"name": "Marker", "layer": "Marker", "position": [50, 0, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
  {"name": "Ball", "position": [60, 0, 0], "scale": [2, 2], "components": [{"type": "SphereCollider", "radius": 1}]},
  {"name": "OffMarker", "active": false, "position": [70, 0, 0], "components": [{"type": "SphereCollider", "radius": 1}]}
]})";

// Joins the object names with commas in the order they were found, so that one string comparison
// checks both the members and their order. No hits give an empty string.
std::string names(const std::vector<eng::Collider2D*>& found) {
    std::string s;
    for (auto* c : found) s += (s.empty() ? "" : ",") + c->object().name();
    return s;
}

LayerMask mask(std::initializer_list<const char*> layers) { return LayerMask::of(layers); }

struct CircleCase {
    Vec2 centre;
    float radius;
    LayerMask layers;
    // Names in result order, joined by commas, or empty for no hit. The part before the first
    // comma is also what the single-result query must return.
    const char* expected;
    const char* why;
};

// Runs each row through both the list query and the single-result query, so the two cannot drift
// apart on masks, shapes or order.
TEST_F(PhysicsTest, CircleOverlapAgainstLayerMasks) {
    open(kShapes);  // no frame has run: the queries must see the scene as loaded
    const LayerMask all = Physics2D::allLayers();
    // The numbers sit close to the shapes' edges on purpose. A circle at 1.495 with radius 0.5
    // reaches 0.995, inside the wall's side at 1, while one at 1.505 stops at 1.005. From (1.4,
    // 1.4) the wall's corner is 0.566 away, more than 0.5. The diamond's tip is at 20 + 1.414, so
    // 21.3 is inside it. The radius 6 row also covers the places of Off and Disabled, which must
    // stay out of the list.
    const CircleCase cases[] = {
        {{0, 0}, 0.1f, mask({"Obstacle"}), "Wall", "inside, on the mask"},
        {{0, 0}, 0.1f, mask({"Water", "NPC"}), "", "inside, not on the mask"},
        {{5, 0}, 0.1f, mask({"Water", "Obstacle"}), "Pond", "one of several layers"},
        {{0, 0}, 6.0f, mask({"Obstacle", "Water"}), "Wall,Pond", "all of them, in file order"},
        {{1.495f, 0}, 0.5f, all, "Wall", "just reaching the box's side"},
        {{1.505f, 0}, 0.5f, all, "", "a gap of 0.005: Box2D's polygon skin must not count"},
        {{1.4f, 1.4f}, 0.5f, all, "", "off the corner although the bounding boxes overlap"},
        {{10, 0.95f}, 0.01f, mask({"NPC"}), "Npc", "a trigger, in the capsule's round top"},
        {{10.45f, 0.95f}, 0.01f, all, "", "outside the rounded corner of the capsule"},
        {{21.3f, 0}, 0.05f, all, "Diamond", "the turned box reaches further along x"},
        {{20.9f, 0.9f}, 0.05f, all, "", "inside the unturned box, outside the turned one"},
        {{31.4f, 0}, 0.05f, all, "Wide", "scaled 3 in x"},
        {{30, 0.6f}, 0.05f, all, "", "not scaled in y"},
        {{0, 5}, 0.5f, all, "", "switched-off object"},
        {{0, -5}, 0.5f, all, "", "disabled collider"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(Physics2D::overlapCircleAll(c.centre, c.radius, c.layers)), c.expected) << c.why;
        eng::Collider2D* first = Physics2D::overlapCircle(c.centre, c.radius, c.layers);
        // Without a comma, find returns npos and substr keeps the whole text, so single names and
        // the empty string pass through unchanged. "Wall,Pond" becomes "Wall", and a null result
        // is compared as an empty string.
        EXPECT_EQ(first ? first->object().name() : std::string(),
                  std::string(c.expected).substr(0, std::string(c.expected).find(',')))
            << c.why;
    }
}

TEST_F(PhysicsTest, PointOverlapAndBadInput) {
    open(kShapes);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0.99f, -0.99f})), "Wall");
    EXPECT_EQ(Physics2D::overlapPoint({1.01f, 0}), nullptr);
    // This point is inside the Npc trigger, so only the mask can make the result null.
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}, mask({"Obstacle"})), nullptr) << "masked out";
    // The centre lies inside the wall, so null here comes from the negative radius and not from an
    // empty spot. The call reports it in the log instead of throwing.
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, -1), nullptr);
    EXPECT_TRUE(eng::Log::contains("the radius must be 0 or more"));
}

// Each change is followed at once by a query, with no frame in between except for the destroyed
// object. The steps build on one another: the wall stays at (100, 100) on the Water layer for the
// later checks.
TEST_F(PhysicsTest, QueriesFollowChangesMadeSinceTheLastStep) {
    open(kShapes);
    auto& wall = obj("Wall");
    wall.transform().setPosition(Vec2{100, 100});
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "moved away";
    EXPECT_EQ(names(Physics2D::overlapPointAll({100, 100})), "Wall");
    wall.setLayer(eng::Layers::index("Water"));
    EXPECT_EQ(Physics2D::overlapPoint({100, 100}, mask({"Obstacle"})), nullptr) << "changed layer";
    comp<eng::BoxCollider2D>("Wall").size = {10, 10};
    // The grown box reaches 100 + 5 = 105. At its old size it ended at 101, so 104 is found only
    // if the new size is in use.
    EXPECT_EQ(names(Physics2D::overlapPointAll({104, 104})), "Wall") << "grown";
    obj("Off").setActive(true);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 5})), "Off") << "switched on";
    obj("Pond").setActive(false);
    EXPECT_EQ(Physics2D::overlapPoint({5, 0}), nullptr) << "switched off";
    t->world().destroy(obj("Npc"));
    // Destruction takes effect at the end of a frame, so one has to run before the query.
    t->frames(1);
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}), nullptr) << "destroyed";
}

TEST_F(PhysicsTest, QueryInACreationHookSeesObjectsLaterInTheFile) {
    open(R"({"objects": [
      {"name": "Probe", "components": [{"type": "CreationProbe", "point": [3, 0], "radius": 0.5}]},
      {"name": "Rock", "layer": "Obstacle", "position": [3, 0, 0], "components": [{"type": "BoxCollider2D"}]}
    ]})");
    // The probe stored this name while the scene was loading and does not query again. It would be
    // empty if the rock, which comes later in the list, had not been visible to queries by then.
    EXPECT_EQ(comp<phystest::CreationProbe>("Probe").found, "Rock");
}

struct SphereCase {
    Vec3 centre;
    float radius;
    LayerMask layers;
    const char* expected;
    const char* why;
};

TEST_F(PhysicsTest, SphereOverlapOfMarkers) {
    open(kShapes);
    // Every bit is set, so no layer is filtered out and the rows test shape and distance alone.
    const LayerMask all{~0u};
    // The marker is a cube from 49 to 51 in x and from -1 to 1 in y and z. From (51.5, 1.5) its
    // nearest edge is 0.5 away on two axes, which makes 0.707: radius 0.72 reaches it and 0.69
    // does not. The scaled ball ends at 60 + 2 = 62, so a sphere of radius 1 touches it from 62.5
    // but not from 63.5.
    const SphereCase cases[] = {
        {{50, 2.5f, 0}, 1, all, "", "1.5 above the box, radius 1"},
        {{50, 2.5f, 0}, 2, all, "Marker", "radius 2 reaches the top face"},
        {{51.5f, 1.5f, 0}, 0.72f, all, "Marker", "0.707 from the box's edge"},
        {{51.5f, 1.5f, 0}, 0.69f, all, "", "just short of the edge, inside the bounding sphere"},
        {{51.5f, 1.5f, 0}, 0.72f, mask({"Obstacle"}), "", "masked out"},
        {{50, 0, 5}, 1, all, "", "depth counts"},
        {{62.5f, 0, 0}, 1, all, "Ball", "sphere radius 1 scaled by 2"},
        {{63.5f, 0, 0}, 1, all, "", "beyond the scaled sphere"},
        {{70, 0, 0}, 5, all, "", "switched-off marker"},
    };
    for (const auto& c : cases) {
        // Joined in the same form as names(), which takes only 2D colliders.
        std::string found;
        for (eng::Collider3D* m : eng::Physics3D::overlapSphere(c.centre, c.radius, c.layers))
            found += (found.empty() ? "" : ",") + m->object().name();
        EXPECT_EQ(found, c.expected) << c.why;
    }
}

}  // namespace
