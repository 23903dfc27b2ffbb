// The story's timed motions take as long in game time at any frame rate as at 60 frames a
// second, which the scenes are tuned to: a camera tour's glide and the dog running off along
// the night riverside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "game/flow/FlowFixture.h"
#include "game/story/CameraGlide.h"
#include "game/story/story4/Story4_Manager.h"

namespace {

/// Runs a camera glide as a scene's event does, and notes when it is over.
class GlideHost : public eng::Component {
public:
    bool arrived = false;
    eng::Sequence Glide(eng::Ref<eng::SceneObject> camera, eng::Vec3 to, float speed) {
        co_await game::glideCameraTo(camera, to, speed);
        arrived = true;
    }
};

class TimedMotion : public flowtest::FlowTest {
protected:
    /// A fresh game at `framesASecond`.
    void restartAt(double framesASecond) {
        fps = framesASecond;
        t.reset();
        SetUp();
    }
    /// Game seconds of frames while `going()` holds, at most `limit` seconds of frames.
    template <class F>
    double gameSecondsWhile(F going, double limit) {
        const double start = t->clock().gameTime(), realStart = t->clock().realTime();
        while (going() && t->clock().realTime() - realStart < limit) t->frames(1);
        return t->clock().gameTime() - start;
    }
    /// A glide's wait lasts whole frames: the time one step may differ by at `f` frames a second.
    static double step(double f) { return std::max(1.0, std::ceil(0.02 * f - 1e-6)) / f; }
};

TEST_F(TimedMotion, ACameraGlideTakesAsLongAtAnyFrameRate) {
    if (!eng::ComponentRegistry::instance().find("GlideHost"))
        eng::ComponentRegistry::instance().component<GlideHost>("GlideHost");
    auto glideSeconds = [&](double f) {
        restartAt(f);
        t->openScene("Tour", R"({"objects": [
          {"name": "Tour Camera", "position": [0, 0, -10]},
          {"name": "Host", "components": [{"type": "GlideHost"}]}]})");
        t->frames(1);
        auto* host = obj("Host")->getComponent<GlideHost>();
        host->startSequence(host->Glide(obj("Tour Camera")->ref(), eng::Vec3(20, 0, -10), 20), "Glide");
        const double s = gameSecondsWhile([&] { return !host->arrived; }, 10);
        EXPECT_TRUE(host->arrived);
        EXPECT_NEAR(obj("Tour Camera")->transform().position().x, 19.5, 0.35) << "stops once x rounds to 20";
        return s;
    };
    const double at60 = glideSeconds(60);
    // At 60 frames a second a step of 20 × 1/60 every other frame: 59 steps to x 19.5.
    EXPECT_NEAR(at60, 59 * 2 / 60.0, step(60));
    for (double f : {30.0, 144.0, 240.0}) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(glideSeconds(f), at60, step(f) + step(60));
    }
}

TEST_F(TimedMotion, TheDogRunsOffAlongTheNightRiverAsFastAtAnyFrameRate) {
    auto runSeconds = [&](double f) {
        restartAt(f);
        startWithManagers();
        open("Story4-1");
        auto& m = *obj("Story4-1Mgr")->getComponent<game::Story4_Manager>();
        eng::SceneObject* dog = m.dogTr.get();
        EXPECT_NE(dog, nullptr);
        if (!dog) return -1.0;
        m.MoveDog();
        EXPECT_TRUE(m.move);
        const double s = gameSecondsWhile([&] { return m.move; }, 60);
        EXPECT_FALSE(m.move) << "the run ends";
        EXPECT_FALSE(dog->activeSelf()) << "the dog has gone off";
        EXPECT_GE(dog->transform().position().x, game::Story4_Manager::kDogGoneX);
        return s;
    };
    const double at60 = runSeconds(60);
    EXPECT_GT(at60, 1);
    for (double f : {30.0, 144.0, 240.0}) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(runSeconds(f), at60, step(f) + step(60));
    }
}

}  // namespace
