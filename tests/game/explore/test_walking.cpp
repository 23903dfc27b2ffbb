// Touch-to-walk: the grid, the search and walk, the child's facing and footsteps.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "game/explore/Grid.h"
#include "game/explore/PathFinding.h"
#include "game/explore/Player.h"
#include "support/TestEngine.h"

using game::Grid;
using game::PathFinding;

namespace {

// A 20 x 10 field with a wall of obstacle from (2, -3) to (4, 3), the child at the origin.
std::string field(const std::string& sceneExtras = "") {
    // The wall splits the middle of the field but stops at y -3 and 3, while the grid reaches y -5
    // and 5, so a way round it exists above and below. The player starts on the cell centre (0.5,
    // 0.5), so walks along a row or column are straight. Extra objects are pasted in after the
    // last one, so sceneExtras must begin with a comma; left empty, the JSON still closes
    // properly.
    return std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Wall", "layer": "Obstacle", "position": [3, 0, 0], "components": [{"type": "BoxCollider2D", "size": [2, 6]}]},
      {"name": "A**", "children": [{"name": "A*", "components": [
         {"type": "Grid", "gridWorldSize": [20, 10], "nodeRadius": 0.5, "OBSTACLE": ["Obstacle"], "player": "Player"},
         {"type": "PathFinding", "seeker": "Player"}]}]},
      {"name": "Player", "tag": "PLAYER", "layer": "Player", "position": [0.5, 0.5, 0], "components": [
         {"type": "SpriteRenderer", "sprite": "child_s_0"}, {"type": "Animator", "controller": "child"}, {"type": "Player"},
         {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}]},
      {"name": "GameManager", "components": [{"type": "GameManager", "_audio": "GameManager", "playerWalk": "footstep"},
                                             {"type": "AudioSource", "playOnAwake": false}]})") +
           sceneExtras + "]}";
}

// Opens the walled field afresh for each test and keeps plain pointers into its world. The engine
// in t has to outlive pf and player, and they are looked up once, so a test that opened another
// scene would have to fetch them again.
class Walking : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
        t->openScene("Field", field());
        t->frames(1);
        pf = t->world().findPath("A**/A*")->getComponent<PathFinding>();
        player = t->world().find("Player");
    }
    // Goes through the main camera, so a test can name a target in world units. The tap needs
    // frames run after it before the path or the animator can be checked.
    void touchWorld(float x, float y) {
        eng::Vec2 s = eng::Camera::main()->worldToScreen({x, y, 0});
        t->tap(s.x, s.y);
    }
    eng::Animator& anim() { return *player->getComponent<eng::Animator>(); }
    eng::Vec3 at() { return player->transform().position(); }
    std::unique_ptr<test::TestEngine> t;
    PathFinding* pf = nullptr;
    eng::SceneObject* player = nullptr;
};

// Ten by four units with cells one unit wide give 10 x 4 cells around the origin. The lower left
// corner is (-5, -2), so the first centre is half a cell further in, at (-4.5, -1.5).
TEST(GridCells, SizeCentresAndBorderMapping) {
    test::TestEngine t({.withPresentation = false, .withPhysics = true});
    t.openScene(
        "G",
        R"({"objects": [{"name": "A*", "components": [{"type": "Grid", "gridWorldSize": [10, 4], "nodeRadius": 0.5}]}]})");
    Grid* g = t.world().find("A*")->getComponent<Grid>();
    ASSERT_EQ(g->gridSizeX, 10);
    ASSERT_EQ(g->gridSizeY, 4);
    EXPECT_EQ(g->grid->at(0, 0).worldPosition, eng::Vec2(-4.5f, -1.5f));
    EXPECT_EQ(g->grid->at(9, 3).worldPosition, eng::Vec2(4.5f, 1.5f));
    struct Case {
        eng::Vec2 p;
        int x, y;
    };
    // Points outside are held at the nearest edge cell. (0, 0) lies on a border on both axes,
    // between columns 4 and 5 and rows 1 and 2, and is expected in column 4 but row 2: a tie does
    // not go the same way on both axes.
    for (Case c : {Case{{-100, -100}, 0, 0}, Case{{100, 100}, 9, 3}, Case{{-4.6f, 0}, 0, 2}, Case{{0, 0}, 4, 2},
                   Case{{0.1f, -0.1f}, 5, 1}, Case{{4.49f, 1.49f}, 9, 3}}) {
        game::Node* n = g->NodeFromWorldPoint(c.p);
        EXPECT_EQ(n->gridX, c.x) << eng::toString(c.p);
        EXPECT_EQ(n->gridY, c.y) << eng::toString(c.p);
    }
}

TEST(GridCells, AZeroOrNegativeSizeIsASceneFileError) {
    for (const char* grid : {R"({"type": "Grid", "gridWorldSize": [10, 4], "nodeRadius": 0})",
                             R"({"type": "Grid", "gridWorldSize": [-10, 4], "nodeRadius": 0.5})",
                             R"({"type": "Grid", "gridWorldSize": [10, 0], "nodeRadius": 0.5})"}) {
        test::TestEngine t;
        t.addScene("Bad", std::string(R"({"objects": [{"name": "A*", "components": [)") + grid + "]}]}");
        // The bad value must make the load return false, and the log must name the scene file, the
        // object and the component.
        EXPECT_FALSE(t.engine().scenes().loadNow("Bad")) << grid;
        EXPECT_TRUE(eng::Log::contains("Bad.json: A* > Grid")) << grid;
    }
}

TEST_F(Walking, WalksAroundTheWallToTheTouchedPointAndFacesItsWay) {
    Grid* g = t->world().findPath("A**/A*")->getComponent<Grid>();
    EXPECT_FALSE(g->NodeFromWorldPoint({3, 0})->walkable);
    touchWorld(6.5f, 0.5f);
    t->frames(2);
    ASSERT_FALSE(pf->wayQueue.empty());
    EXPECT_TRUE(anim().getBool("Walking"));
    EXPECT_EQ(anim().getFloat("DirX"), 1.0f);
    // Checks the waypoints themselves, not the ground between them. The straight line from (0.5,
    // 0.5) to (6.5, 0.5) crosses the wall, so a direct path would fail here.
    for (auto& w : pf->wayQueue)
        EXPECT_TRUE(g->NodeFromWorldPoint(w)->walkable) << "through the wall at " << eng::toString(w);
    t->seconds(4);
    EXPECT_NEAR(at().x, 6.5f, 1e-4);
    EXPECT_NEAR(at().y, 0.5f, 1e-4);
    EXPECT_FALSE(anim().getBool("Walking"));
    EXPECT_FALSE(pf->isWalking);
}

TEST_F(Walking, FacingFollowsTheNextWaypoint) {
    struct Case {
        float x, y, dirX, dirY;
    };
    // The third walk starts where the second ended, a float's last bit off the cell centre.
    for (Case c : {Case{0.5f, 4.5f, 0, 1}, Case{-3.5f, -3.5f, -1, -1}, Case{-8.5f, -3.5f, -1, 0}}) {
        touchWorld(c.x, c.y);
        t->frames(3);
        EXPECT_EQ(anim().getFloat("DirX"), c.dirX) << c.x << "," << c.y;
        // Compared exactly, so a tiny leftover in y that was turned into a direction would fail
        // the third case, where DirY must be 0.
        EXPECT_EQ(anim().getFloat("DirY"), c.dirY) << c.x << "," << c.y;
        // Long enough for the walk to finish, since the next case counts on starting from this
        // target.
        t->seconds(3);
    }
}

TEST_F(Walking, ABlockedCellStopsTheChildWhereItStands) {
    touchWorld(-8.5f, 0.5f);
    // The nine units to the target take about 0.9 s, so the child is still on its way when the
    // wall is touched.
    t->seconds(0.3);
    const eng::Vec3 mid = at();
    ASSERT_LT(mid.x, 0.0f) << "walking left";
    touchWorld(3, 0);  // the wall
    t->frames(6);
    EXPECT_TRUE(pf->wayQueue.empty());
    EXPECT_FALSE(anim().getBool("Walking"));
    const eng::Vec3 stopped = at();
    t->seconds(1);
    EXPECT_NEAR(at().x, stopped.x, 1e-5);
    // Six frames are 0.1 s, in which an unbroken walk at 10 units a second would cover a whole
    // unit, more than the 0.7 allowed.
    EXPECT_NEAR(stopped.x, mid.x, 0.7f) << "stopped at once, no further walking";
}

TEST_F(Walking, ATouchOnItsOwnCellStopsTheWalk) {
    touchWorld(-8.5f, 0.5f);
    t->seconds(0.2);
    eng::Vec3 here = at();
    touchWorld(here.x, here.y);
    t->frames(4);
    // One waypoint may remain, so the child can still finish a short step. The check below allows
    // less than a cell or so of movement, while the old walk had about seven units left.
    EXPECT_TRUE(pf->wayQueue.empty() || pf->wayQueue.size() == 1u);
    t->seconds(1);
    EXPECT_NEAR(at().x, here.x, 1.0f);
}

TEST_F(Walking, FootstepsAtMostEveryHalfSecond) {
    auto& rec = t->engine().module<eng::AudioModule>()->recorder();
    rec.clear();
    // The way is 9 cells across and 5 down, about 11 units with diagonals. At the default speed it
    // would be over in little more than a second, too soon to count steps for two.
    pf->moveSpeed = 5;  // a walk longer than the two seconds counted
    touchWorld(-8.5f, -4.5f);
    t->seconds(2);
    std::vector<double> times;
    for (auto& e : rec.events())
        if (e.clip == "footstep" && e.kind == eng::SoundEvent::Kind::OneShot) times.push_back(e.gameTime);
    // Steps half a second apart fit four times into two seconds, or five if both ends are counted.
    EXPECT_GE(times.size(), 4u);
    EXPECT_LE(times.size(), 5u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.5 - 1e-6);
}

TEST_F(Walking, SwitchingThePathFinderOffStopsTheWalkAtOnce) {
    touchWorld(-8.5f, 0.5f);
    t->seconds(0.2);
    t->world().findPath("A**/A*")->setActive(false);
    t->frames(1);
    const eng::Vec3 stopped = at();
    EXPECT_TRUE(pf->wayQueue.empty());
    EXPECT_FALSE(anim().getBool("Walking"));
    t->seconds(1);
    // Exact equality, because once the queue is emptied nothing may move the figure, not even by a
    // rounding error.
    EXPECT_EQ(at().x, stopped.x);
    t->world().findPath("A**/A*")->setActive(true);
    t->seconds(1);
    EXPECT_EQ(at().x, stopped.x) << "a walk cut short does not resume by itself";
}

}  // namespace

namespace {

TEST(PrologueWalking, HalfSpeedAndTheWalkEndsStanding) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    // The scene data is the same as in the other walking tests and sets no moveSpeed, so the
    // slower pace comes from the scene's name.
    t.openScene("Story0-1", field());
    t.frames(1);
    auto* pf = t.world().findPath("A**/A*")->getComponent<PathFinding>();
    EXPECT_EQ(pf->moveSpeed, 10.0f) << "the prologue is walked at half speed";
    eng::Vec2 s = eng::Camera::main()->worldToScreen({-4.5f, 0.5f, 0});
    t.tap(s.x, s.y);
    t.frames(3);
    auto* anim = t.world().find("Player")->getComponent<eng::Animator>();
    EXPECT_TRUE(anim->getBool("Walking"));
    t.seconds(3);
    EXPECT_NEAR(t.world().find("Player")->transform().position().x, -4.5f, 1e-4);
    EXPECT_FALSE(anim->getBool("Walking")) << "no walking on the spot once the walk is over";
}

}  // namespace

namespace {

// A walkable cell at (-6.5, 2.5) that walls close in on every side.
constexpr const char* kEnclosedCell = R"(,
      {"name": "Top", "layer": "Obstacle", "position": [-6.5, 3.5, 0], "components": [{"type": "BoxCollider2D", "size": [3, 0.9]}]},
      {"name": "Bottom", "layer": "Obstacle", "position": [-6.5, 1.5, 0], "components": [{"type": "BoxCollider2D", "size": [3, 0.9]}]},
      {"name": "Left", "layer": "Obstacle", "position": [-7.5, 2.5, 0], "components": [{"type": "BoxCollider2D", "size": [0.9, 3]}]},
      {"name": "Right", "layer": "Obstacle", "position": [-5.5, 2.5, 0], "components": [{"type": "BoxCollider2D", "size": [0.9, 3]}]})";

TEST(WalkingUnreachable, ATapOnACellThatCannotBeReachedEndsTheWalk) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    // The added walls are centred on the neighbouring cells and 0.9 thick, so they stop 0.05 short
    // of the enclosed cell and leave it free. Being 3 long, they also cover the corners, which
    // closes the diagonal ways in.
    t.openScene("Field", field(kEnclosedCell));
    t.frames(1);
    auto* pf = t.world().findPath("A**/A*")->getComponent<PathFinding>();
    auto* player = t.world().find("Player");
    auto* anim = player->getComponent<eng::Animator>();
    // Makes sure the test is about a free cell without a path, not a blocked one, which is a
    // different case.
    ASSERT_TRUE(t.world().findPath("A**/A*")->getComponent<Grid>()->NodeFromWorldPoint({-6.5f, 2.5f})->walkable);
    auto tapWorld = [&](float x, float y) {
        const eng::Vec2 s = eng::Camera::main()->worldToScreen({x, y, 0});
        t.tap(s.x, s.y);
    };
    // A walk must be under way first, so that the second tap has something to end.
    tapWorld(-8.5f, -4.5f);
    t.seconds(0.3);
    ASSERT_TRUE(anim->getBool("Walking"));
    tapWorld(-6.5f, 2.5f);
    t.frames(3);
    EXPECT_TRUE(pf->wayQueue.empty());
    EXPECT_FALSE(anim->getBool("Walking")) << "the child stands";
    EXPECT_FALSE(pf->isWalking);
    auto& rec = t.engine().module<eng::AudioModule>()->recorder();
    // Drops the steps of the first walk, so that only sounds made after the stop are counted.
    rec.clear();
    const eng::Vec3 stopped = player->transform().position();
    t.seconds(1.5);
    EXPECT_EQ(rec.plays("footstep"), 0) << "no footsteps on the spot";
    EXPECT_NEAR(player->transform().position().x, stopped.x, 1e-5);
}

TEST(WalkingPace, EveryFrameRateWalksTheSameWayInTheSameTime) {
    // Nine cells to the left at moveSpeed 20: the child covers 10 units a second.
    struct Case {
        double fps;
    };
    std::vector<double> arrivals;
    for (Case c : {Case{30}, Case{60}, Case{120}}) {
        SCOPED_TRACE(c.fps);
        test::TestEngine t({.withPresentation = true, .withPhysics = true, .fps = c.fps});
        t.openScene("Field", field());
        t.frames(1);
        auto* player = t.world().find("Player");
        const eng::Vec2 s = eng::Camera::main()->worldToScreen({-8.5f, 0.5f, 0});
        t.tap(s.x, s.y);
        const double start = t.clock().gameTime();
        double halfway = -1, arrival = -1;
        // Gives up after three seconds of game time, so a walk that never arrives fails the check
        // below instead of looping forever.
        while (t.clock().gameTime() - start < 3 && arrival < 0) {
            t.frames(1);
            const float x = player->transform().position().x;
            // From x 0.5, the mark at -4 is 4.5 units away and the target 9, hence 0.45 s and 0.9
            // s. Times are read once a frame, up to 0.033 s late at 30 frames a second, which the
            // tolerance of 0.08 covers.
            if (halfway < 0 && x <= -4.0f) halfway = t.clock().gameTime() - start;
            if (x <= -8.5f + 1e-4f) arrival = t.clock().gameTime() - start;
        }
        // A failed assertion leaves the test here, so arrivals holds all three times when it is
        // indexed after the loop.
        ASSERT_GT(arrival, 0) << "arrived";
        EXPECT_NEAR(halfway, 0.45, 0.08);
        EXPECT_NEAR(arrival, 0.9, 0.08);
        arrivals.push_back(arrival);
    }
    EXPECT_NEAR(arrivals[0], arrivals[2], 0.07) << "30 and 120 frames a second arrive together";
}

TEST(WalkingPace, AOneFrameTapBetweenTwoPhysicsTicksStillWalks) {
    // At 120 frames a second most frames have no physics tick; a tap in any of them counts.
    for (int offset = 0; offset < 5; ++offset) {
        SCOPED_TRACE(offset);
        test::TestEngine t({.withPresentation = true, .withPhysics = true, .fps = 120});
        t.openScene("Field", field());
        // Running one more frame each round moves the tap along by 1/120 s, so five neighbouring
        // frames are tried.
        t.frames(1 + offset);
        const eng::Vec2 s = eng::Camera::main()->worldToScreen({-4.5f, 0.5f, 0});
        t.tap(s.x, s.y);
        t.seconds(1);
        EXPECT_NEAR(t.world().find("Player")->transform().position().x, -4.5f, 1e-4);
    }
}

}  // namespace
