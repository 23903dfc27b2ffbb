// The story camera's framing near boundary markers, scene by scene.
#include <gtest/gtest.h>

#include "game/explore/FollowCam.h"

using game::FollowCam;

namespace {

TEST(FollowCamFraming, NearAMarker) {
    // When ruled is false the scene must give no framing at all, and x and y of that row are not
    // read.
    struct Case {
        const char* scene;
        eng::Vec3 camera, target;
        float damping;
        bool ruled;
        float x, y;
    };
    // Story1-1 and Story4-2 share the target (9,2), yet only the first lifts y to 6.8, so the rule
    // depends on the scene name as well as on the positions.
    const Case cases[] = {
        {"Story2-1", {0, 0, -10}, {-70, 10, 0}, 5, true, -28.7f, 10},
        {"Story2-1", {0, 0, -10}, {0, 27, 0}, 5, true, 0, 30.4f},
        {"Story2-3", {0, 0, -10}, {80, -3, 0}, 5, true, 39.5f, -7.8f},
        {"TestingScene", {0, 0, -10}, {10, 5, 0}, 3, true, 10, 5},
        {"Story3-2", {0, 0, -10}, {77, 0, 0}, 3, true, 27, 12.7f},
        {"Story3-1", {0, 0, -10}, {-78, -40, 0}, 3, true, -27, -27.3f},
        {"Story3-1", {0, 0, -10}, {0, -36, 0}, 3, true, 0, -8.8f},
        {"Story1-1", {5, 0, -10}, {9, 2, 0}, 3, true, 5, 6.8f},
        {"Story4-2", {7, 0, -10}, {9, 2, 0}, 3, true, 7, 2},
        {"Story5-1", {7, 0, -10}, {9, 2, 0}, 3, false, 0, 0},
        {"Story0-1", {7, 0, -10}, {9, 2, 0}, 3, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto xy = FollowCam::framingNearMarker(c.scene, c.camera, c.target, c.damping);
        ASSERT_EQ(xy.has_value(), c.ruled) << c.scene;
        if (!xy) continue;
        EXPECT_NEAR(xy->x, c.x, 1e-4) << c.scene << " x";
        EXPECT_NEAR(xy->y, c.y, 1e-4) << c.scene << " y";
    }
}

TEST(FollowCamFraming, WithoutAMarker) {
    EXPECT_FALSE(FollowCam::wantedPosition("Story5-1", {1, 2, 0}).has_value()) << "the scene places its camera itself";
    // Story1-1 follows the target in x but holds y at 6.8, while Story2-1 follows both. The z of
    // the target, 0 here, is replaced by -10 in both. The star needs a value to be present.
    EXPECT_EQ(*FollowCam::wantedPosition("Story1-1", {1, 2, 0}), eng::Vec3(1, 6.8f, -10));
    EXPECT_EQ(*FollowCam::wantedPosition("Story2-1", {1, 2, 0}), eng::Vec3(1, 2, -10));
}

}  // namespace
