// The road-home scenes played headless in their real scene files: which events come after a
// fade through black, the car's two legs and its whole-number arrival, the bracelet and the
// dialogue that waits for its banner, the turtle fading away, and where each scene hands over.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/flow/FlowFixture.h"
#include "game/story/story5/Story5_2_Manager.h"

namespace {

using game::Story5_2_Manager;

// Plays the road-home scenes through readUntil, which reads the talks by tapping and stops when a
// given condition holds; the tests then look at the manager, the car, the fade panel, the sounds
// or the stored progress. Story5-2, Story5-3 and Story5-4 all keep their manager on the object
// Story5-2Mgr, so one accessor serves them. Where a talk must stay open or a wait is measured, a
// test steps the frames itself.
class RoadHome : public flowtest::FlowTest {
protected:
    void openScene(const std::string& scene) {
        startWithManagers();
        open(scene);
    }
    Story5_2_Manager& manager() { return *obj("Story5-2Mgr")->getComponent<Story5_2_Manager>(); }
    bool fading() { return obj("StoryCanvas/Fade")->getComponent<eng::Image>()->enabled(); }
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }
    /// Frames until `done`; every sentence is tapped on once it is typed out. `each` runs after
    /// every frame.
    template <class Done, class Each>
    void readUntil(Done done, Each each) {
        auto& dm = *game::DialogueManager::instance;
        for (int i = 0; i < 30000 && !done(); ++i) {
            // The talking flag alone is not enough: it is already up during a lead-in, when there
            // is no sentence to tap on. The tap also waits until the sentence has finished typing.
            if (dm.talking && !dm.listSentences.empty() && !dm.isSentenceOutput) {
                const int sentence = dm.count;
                t->tap(960, 760);
                // Waits up to 120 frames for the count to move or the talk to end, so a sentence
                // is not tapped twice in a row. The condition is not asked in here, and `each`
                // runs once more after this loop without a new frame, so it must bear repeated
                // calls.
                for (int f = 0; f < 120 && dm.talking && dm.count == sentence; ++f) {
                    t->frames(1);
                    each();
                }
            } else {
                t->frames(1);
            }
            each();
        }
        ASSERT_TRUE(done()) << "stuck in " << scene();
    }
    template <class Done>
    void readUntil(Done done) {
        readUntil(done, [] {});
    }
};

TEST(RoadHomeCar, ArrivesWhenTheWholeNumberPartsOfBothCoordinatesAgree) {
    struct Case {
        eng::Vec2 at, target;
        bool arrived;
    };
    for (Case c : {Case{{7.99f, 0.3f}, {7.5f, 0.3f}, true}, Case{{8.0f, 0.3f}, {7.5f, 0.3f}, false},
                   Case{{7.2f, 1.9f}, {7.5f, 2.3f}, false}, Case{{-0.6f, 0.2f}, {0.4f, 0.9f}, true},
                   Case{{-1.0f, 0.2f}, {0.4f, 0.9f}, false}})
        EXPECT_EQ(Story5_2_Manager::arrived(c.at, c.target), c.arrived) << c.at.x << ", " << c.at.y;
}

TEST_F(RoadHome, OnlyTheThirdEventOfTheRideComesAfterAFadeThroughBlack) {
    struct Case {
        const char* scene;
        std::vector<bool> fadedBefore;  // events 1, 2, ...
    };
    for (const Case& c :
         {Case{"Story5-2", {false, true}}, Case{"Story5-3", {false}}, Case{"Story5-4", {false, false}}}) {
        SCOPED_TRACE(c.scene);
        t.reset();
        SetUp();
        openScene(c.scene);
        std::map<int, bool> seen;
        readUntil([&] { return manager().eventCnt >= manager().eventCount(); },
                  [&] {
                      // Notes the panel only on the first frame an event is seen on, since its
                      // state may change later. Event 0 is left out, as no event comes before it.
                      for (int k = 1; k < manager().eventCount(); ++k)
                          if (!seen.count(k) && manager().events[static_cast<size_t>(k)]->activeSelf())
                              seen[k] = fading();
                  });
        ASSERT_EQ(seen.size(), c.fadedBefore.size());
        for (size_t k = 0; k < c.fadedBefore.size(); ++k)
            EXPECT_EQ(seen[static_cast<int>(k) + 1], c.fadedBefore[k]) << "event " << k + 1;
    }
}

TEST_F(RoadHome, ACarShortOfItsFirstStopWhenTheFirstTalkEndsFinishesThatLegFirst) {
    openScene("Story5-2");
    // Far back on the road, the car is still on its way to the first stop (7.5, 0.3) when
    // event 0 ends; the second stop lies off the line, so the turn shows.
    obj("Car")->transform().setPosition(eng::Vec3(9.4f, 0.3f, 0));
    manager().points[1] = {6.5f, -0.7f};
    auto car = [this] { return obj("Car")->transform().position(); };
    readUntil([&] { return manager().eventCnt == 1; });
    ASSERT_GE(car().x, 8.0f) << "short of the first stop";
    // The talk of event 1 stays open (no taps): the car drives on meanwhile.
    bool leftTheLineEarly = false;
    for (int i = 0; i < 60 * 40 && !Story5_2_Manager::arrived(car().xy(), manager().points[1]); ++i) {
        t->frames(1);
        if (car().x >= 8.0f && std::abs(car().y - 0.3f) > 1e-4f) leftTheLineEarly = true;
    }
    EXPECT_FALSE(leftTheLineEarly) << "it heads for the second stop only from the first";
    EXPECT_EQ(manager().eventCnt, 1);
    ASSERT_TRUE(Story5_2_Manager::arrived(car().xy(), manager().points[1]));
    const eng::Vec3 stopped = car();
    // The stop (6.5, -0.7) counts as reached once x falls below 7, before y gets to -0.7: on a
    // straight line from (8, 0.3) it is about -0.37 there. A y below 0 proves that the car left
    // the first leg's line.
    EXPECT_LT(stopped.y, 0.0f);
    t->seconds(1);
    EXPECT_EQ(car(), stopped) << "no leg after the second stop";
    EXPECT_EQ(stopped.z, 0.0f);
}

TEST_F(RoadHome, TheBraceletLightsUpAtOnceAndItsTalkFollowsFiveSecondsLater) {
    openScene("Story5-4");
    auto& gm = *game::GameManager::instance;
    // Cleared first, so the 1 read below must have been set by the scene.
    gm.iconBracelet = 0;
    readUntil([&] { return manager().events[1]->activeSelf(); });
    const double start = t->clock().gameTime();
    EXPECT_EQ(gm.iconBracelet, 1);
    EXPECT_EQ(gm.Bracelet->color(), eng::Color::white());
    EXPECT_TRUE(gm.braceletArrow->activeSelf());
    EXPECT_EQ(plays("item_found"), 1);
    EXPECT_TRUE(obj("Events/Event1/Shine")->activeInHierarchy()) << "the bracelet shines in the hole";
    auto& dm = *game::DialogueManager::instance;
    // The flag is up before any sentence exists, which keeps the event from ending during the five
    // seconds.
    EXPECT_TRUE(dm.talking);
    while (dm.listSentences.empty() && t->clock().gameTime() - start < 6) t->frames(1);
    EXPECT_NEAR(t->clock().gameTime() - start, 5.0, 0.05);
}

TEST_F(RoadHome, TheTurtleFadesAwayAndTheLastSceneHandsOverToTheCreditsRoll) {
    addTarget("Credit");
    openScene("Story5-4");
    auto& sr = *obj("Namsaeng")->getComponent<eng::SpriteRenderer>();
    readUntil([&] { return manager().events[2]->activeSelf(); });
    const double start = t->clock().gameTime();
    while (sr.color().a > 0 && t->clock().gameTime() - start < 2) t->frames(1);
    EXPECT_EQ(sr.color().a, 0.0f) << "down to nothing, not past it";
    // 65 steps of 0.0156 s (a step takes at least a frame)
    EXPECT_GE(t->clock().gameTime() - start, 65 * 0.0156 - 1e-6);
    // 65 whole frames last 65 / 60 = 1.083 s, more than the 1.014 s of the steps alone, so a bound
    // of 66 frames leaves one to spare.
    EXPECT_LE(t->clock().gameTime() - start, 66.0 / 60);
    EXPECT_EQ(plays("thud"), 0);
    readUntil([&] { return scene() == "Credit"; });
    EXPECT_EQ(plays("thud"), 1) << "the closing sound of the scene";
    auto& gm = *game::GameManager::instance;
    EXPECT_TRUE(gm.isCredit);
    // The default of -1 tells a key that was never written from a stored 0, which GAME_CHAPTER
    // really holds here.
    EXPECT_EQ(t->engine().store().get("STORY_CHAPTER", -1), 6);
    EXPECT_EQ(t->engine().store().get("STORY_STAGE", -1), 1);
    EXPECT_EQ(t->engine().store().get("GAME_CHAPTER", -1), 0);
    EXPECT_EQ(t->engine().store().get("GAME_STAGE", -1), 1);
    EXPECT_EQ(t->engine().store().get("ICON_BRACELET", -1), 1);
}

TEST_F(RoadHome, TheRideAndTheSecondTryStartTheTurtleGame) {
    for (const char* s : {"Story5-2", "Story5-3"}) {
        SCOPED_TRACE(s);
        t.reset();
        SetUp();
        openScene(s);
        readUntil([&] { return scene() == "GameSceneLoader"; });
        EXPECT_FALSE(game::GameManager::instance->isCredit);
        // Both scenes must store the same place, story chapter 5, stage 3, unlike Story5-4, which
        // moves on to chapter 6 and raises isCredit.
        EXPECT_EQ(t->engine().store().get("STORY_CHAPTER", -1), 5);
        EXPECT_EQ(t->engine().store().get("STORY_STAGE", -1), 3);
        EXPECT_EQ(t->engine().store().get("GAME_CHAPTER", -1), 0);
        EXPECT_EQ(t->engine().store().get("GAME_STAGE", -1), 1);
        EXPECT_EQ(plays("thud"), 0);
    }
}

}  // namespace
