// The walk's frame rate follows the walking speed: one stride of the clip covers the ground
// the figure really walks over, so the boots do not slide, whatever moves the figure.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/explore/WalkCadence.h"
#include "support/TestEngine.h"

namespace {

std::string scene() {
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Walker", "components": [
         {"type": "SpriteRenderer", "sprite": "child_s_0"}, {"type": "Animator", "controller": "child"},
         {"type": "WalkCadence", "strideLength": 1.32, "cycleSeconds": 0.8}]}]})";
}

TEST(WalkCadence, TheAnimatorKeepsPaceWithTheGroundCoveredWithinItsLimits) {
    struct Case {
        float unitsPerSecond;  // moved in steps every other frame, as the movers do
        float expectedSpeed;
    };
    // 1.32 units a 0.8 s stride is 1.65 units a second at speed 1.
    for (Case c :
         {Case{1.65f, 1.0f}, Case{3.3f, 2.0f}, Case{5.0f, 5.0f / 1.65f}, Case{20.0f, 3.4f}, Case{0.3f, 0.6f}}) {
        test::TestEngine t({.withPresentation = false, .withPhysics = false});
        t.openScene("Walk", scene());
        eng::SceneObject* walker = t.world().find("Walker");
        t.frames(1);
        for (int i = 0; i < 90; ++i) {  // 1.5 s, long past the smoothing
            if (i % 2 == 0) {
                eng::Vec3 p = walker->transform().position();
                p.x += c.unitsPerSecond * 2 / 60.0f;
                walker->transform().setPosition(p);
            }
            t.frames(1);
        }
        const float speed = walker->getComponent<eng::Animator>()->speed;
        EXPECT_NEAR(speed, c.expectedSpeed, 0.06 * c.expectedSpeed) << "at " << c.unitsPerSecond << " units a second";
    }
}

TEST(WalkCadence, StandingStillKeepsTheLastPaceAndAPauseChangesNothing) {
    test::TestEngine t({.withPresentation = false, .withPhysics = false});
    t.openScene("Walk", scene());
    eng::SceneObject* walker = t.world().find("Walker");
    auto* animator = walker->getComponent<eng::Animator>();
    t.frames(1);
    for (int i = 0; i < 60; ++i) {
        eng::Vec3 p = walker->transform().position();
        p.x += 3.3f / 60.0f;
        walker->transform().setPosition(p);
        t.frames(1);
    }
    ASSERT_NEAR(animator->speed, 2.0f, 0.1f);
    t.frames(60);
    EXPECT_NEAR(animator->speed, 2.0f, 0.1f) << "the figure stopped: its standing frame shows, the pace is kept";
    const float walked = walker->getComponent<game::WalkCadence>()->groundSpeed;
    EXPECT_NEAR(walked, 3.3f, 0.2f);

    t.engine().clock().setScale(0);
    eng::Vec3 p = walker->transform().position();
    p.x += 5;  // a jump while the game is paused (a scene placing the figure)
    walker->transform().setPosition(p);
    t.frames(2);
    t.engine().clock().setScale(1);
    t.frames(2);
    EXPECT_FLOAT_EQ(walker->getComponent<game::WalkCadence>()->groundSpeed, walked) << "a jump in a pause is no walk";
    EXPECT_NEAR(animator->speed, 2.0f, 0.1f);
}

}  // namespace
