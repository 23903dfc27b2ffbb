// The night riverside played headless in its real scene files: the first talk waits for the
// diary to close, the fireflies stay dark until they are asked to glow, and the river's
// firefly cycle steps ten times finer in "Story4-2".
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/FlowFixture.h"
#include "game/story/story4/Story4_Manager.h"
#include "game/story/story4/Story4_RiverManager.h"

namespace {

using game::Story4_Manager;

class NightRiver : public flowtest::FlowTest {
protected:
    Story4_Manager& manager() { return *obj("Story4-1Mgr")->getComponent<Story4_Manager>(); }
    eng::SpriteRenderer& firefly(int k) {
        return *obj("Fireflies/Firefly" + std::to_string(k))->getComponent<eng::SpriteRenderer>();
    }
    bool diaryOpen() { return obj("DiaryView") && obj("DiaryView")->activeInHierarchy(); }
    bool dialogueShown() { return !game::DialogueManager::instance->listSentences.empty(); }
};

TEST_F(NightRiver, TheFirstTalkComesOnlyAfterTheDiaryIsClosedAndNeverBeforeThreeAndAHalfSeconds) {
    struct Case {
        double keepDiaryOpen;     // game seconds the player reads the diary after the fade
        double earliest, latest;  // game seconds since event 0 began
    };
    // Event 0 begins with the scene, 0.3 s of game time before the fade stands the game
    // still. Closed at once (0.1 s): 2 s, the poll finds it closed, 1.5 s. Closed later: the lead-in
    // notices within its 0.2 s poll and waits 1.5 s more.
    const Case cases[] = {{0.1, 3.5, 3.55}, {5, 0.3 + 5 + 1.5, 0.3 + 5 + 1.5 + 0.25}};
    for (const Case& c : cases) {
        t.reset();
        SetUp();
        startWithManagers();
        open("Story4-1");
        double game = t->clock().frameTime();
        auto step = [&] {
            t->frames(1);
            game += t->clock().frameTime();
        };
        for (int i = 0; i < 1200 && !diaryOpen(); ++i) step();
        ASSERT_TRUE(diaryOpen()) << "the diary opens with the fade";
        EXPECT_FALSE(firefly(0).enabled());
        for (int i = 0; i < 1200 && t->clock().scale() == 0; ++i) step();  // the fade from black
        ASSERT_EQ(t->clock().scale(), 1);
        const double closeAt = game + c.keepDiaryOpen;
        while (game < closeAt - 1e-9) step();
        EXPECT_FALSE(dialogueShown());
        tapObject("DiaryExit");
        step();
        ASSERT_FALSE(diaryOpen());
        for (int i = 0; i < 1200 && !dialogueShown(); ++i) step();
        ASSERT_TRUE(dialogueShown());
        const double frame = 1.0 / 60;  // the frame in which a wait begins counts towards it
        EXPECT_GE(game, c.earliest - frame - 1e-6) << "diary kept open " << c.keepDiaryOpen << " s";
        EXPECT_LE(game, c.latest) << "diary kept open " << c.keepDiaryOpen << " s";
        EXPECT_FALSE(firefly(0).enabled()) << "the fireflies wait for event 2";
        EXPECT_EQ(manager().eventCnt, 0);
    }
}

TEST_F(NightRiver, TheFirefliesOfTheSecondTryStepTenTimesFinerAndStartAtOnce) {
    struct Case {
        const char* scene;
        float step;
    };
    const Case cases[] = {{"Story4-2", game::Story4_RiverManager::kFineStep},
                          {"Story4-3", game::Story4_RiverManager::kStep}};
    for (const Case& c : cases) {
        t.reset();
        SetUp();
        startWithManagers();
        open(c.scene);
        // The scene fades in first; the cycle runs in game time, so it starts with the game.
        for (int i = 0; i < 1200 && t->clock().scale() == 0; ++i) t->frames(1);
        auto& f = firefly(0);
        ASSERT_TRUE(f.enabled()) << c.scene;
        const float a0 = f.color().a;
        for (int i = 0; i < 60 && f.color().a == a0; ++i) t->frames(1);
        const float a1 = f.color().a;
        for (int i = 0; i < 60 && f.color().a == a1; ++i) t->frames(1);
        EXPECT_NEAR(f.color().a - a1, c.step, 1e-4) << c.scene;
        EXPECT_FALSE(firefly(1).enabled()) << "one firefly at a time";
    }
}

}  // namespace
