// The cornfield scenes played headless in their real scene files: where the mole comes up
// and where the child starts, what a touch on the mole or the corn uncle does, the events
// that end early when the touch came first, and the drawing order by area.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/explore/FollowCam.h"
#include "game/story/StoryPlayer.h"
#include "game/story/story2/Story2_3_Manager.h"
#include "game/story/story2/Story2_Manager.h"
#include "game/story/story2/Story2_MoleCtrl.h"
#include "game/story/story2/Story2_SortingAreas.h"

namespace {

using game::Story2_3_Manager;
using game::Story2_Manager;
using game::Story2_MoleCtrl;

class Cornfield : public storytest::StoryTest {
protected:
    void openWithMole(const std::string& scene, int molePos) {
        startWithManagers();
        // The spot has to be set after the managers exist and before the scene opens, because the
        // scene places the child by it as it starts.
        gm().molePos = molePos;
        open(scene);
    }
    Story2_MoleCtrl& mole() { return *obj("Mole")->getComponent<Story2_MoleCtrl>(); }
    template <class Done>
    void playUntil(Done done) {
        // A failed ASSERT leaves only this helper, so the calling test goes on. The message picks
        // the manager by scene, as Story2-3 has its own and the other two use the same name.
        ASSERT_TRUE(readUntil(done)) << "stuck in " << scene() << " at event "
                                     << obj(scene() == "Story2-3" ? "Story2-3_Mgr" : "Story2-1_Mgr")
                                            ->getComponent<game::StorySceneManager>()
                                            ->eventCnt;
    }
};

TEST_F(Cornfield, AfterTheGameTheChildStartsAtTheSpotOfTheMoleFoundLastAndNotAfterARestart) {
    struct Case {
        const char* scene;
        int molePos;
    };
    // A molePos of -1 stands for a restart, with no spot remembered; 0 to 3 pick one of the four
    // starting spots.
    for (const Case c : {Case{"Story2-2", 0}, Case{"Story2-2", 3}, Case{"Story2-3", 2}, Case{"Story2-2", -1}}) {
        t.reset();
        SetUp();
        openWithMole(c.scene, c.molePos);
        const Story2_MoleCtrl& m = mole();
        // This must hold before the spots are indexed below, so a short list ends the test instead
        // of being read past its end.
        ASSERT_EQ(m.charSpots.size(), 4u);
        EXPECT_GE(m.random, 0);
        EXPECT_LT(m.random, 4);
        EXPECT_EQ(at("Mole"), m.emergeSpots[static_cast<size_t>(m.random)]->transform().position().xy()) << c.scene;
        if (c.molePos >= 0) {
            const eng::Vec2 spot = m.charSpots[static_cast<size_t>(c.molePos)]->transform().position().xy();
            EXPECT_EQ(at("Player"), spot) << c.scene << " " << c.molePos;
            EXPECT_EQ(at("d_f_00"), spot - eng::Vec2(5, 5));
            EXPECT_EQ(gm().molePos, c.molePos) << "the spot found last stays until the mole is found again";
        } else {
            EXPECT_EQ(at("Player"), eng::Vec2(-9, 0)) << "after a restart the child stands where the scene puts it";
            // With nothing remembered, the scene stores the spot it has just drawn for the mole.
            EXPECT_EQ(gm().molePos, m.random);
        }
    }
}

TEST_F(Cornfield, TheMoleIsFoundByATouchFromCloseByInTheFirstTwoScenesOnly) {
    struct Case {
        const char* scene;
        float distance;
        bool found;
    };
    // The cases close in on the reach, with 14.5 units found and 15.5 not. In Story2-3 even 5
    // units is not enough.
    for (const Case c : {Case{"Story2-1", 10, true}, Case{"Story2-1", 15.5f, false}, Case{"Story2-2", 14.5f, true},
                         Case{"Story2-3", 5, false}}) {
        t.reset();
        SetUp();
        openWithMole(c.scene, -1);
        // Copied into a string so that the comparisons below compare the text and not the
        // pointers.
        const std::string scene = c.scene;
        const int search = scene == "Story2-1" ? 2 : scene == "Story2-2" ? 0 : 1;
        const std::string mgr = scene == "Story2-3" ? "Story2-3_Mgr" : "Story2-1_Mgr";
        // Reaching the event is not enough: its lead-in may still be running, and the touch needs
        // the path finder on and the block image off.
        playUntil([&] { return manager<game::StorySceneManager>(mgr).eventCnt == search && walking(); });
        const eng::Vec2 m = at("Mole");
        place("Player", m + eng::Vec2(c.distance, 0));
        // Opening the scene with -1 has already stored the drawn spot, so it is cleared again;
        // afterwards, only a found mole can account for another value.
        gm().molePos = -1;
        tapWorld(m + eng::Vec2(0, 1));
        // Story2-3 runs under a different manager without this lookup, so there the remembered
        // spot alone shows the result.
        if (std::string(c.scene) != "Story2-3") {
            EXPECT_EQ(manager<Story2_Manager>("Story2-1_Mgr").isMoleClicked, c.found) << c.scene << " " << c.distance;
        }
        EXPECT_EQ(gm().molePos, c.found ? mole().random : -1) << c.scene << " " << c.distance;
    }
}

TEST_F(Cornfield, AMoleFoundBeforeTheSearchEndsTheSearchAtOnce) {
    openWithMole("Story2-1", -1);
    auto& m = manager<Story2_Manager>("Story2-1_Mgr");
    playUntil([&] { return m.eventCnt == 1; });
    m.isMoleClicked = true;  // touched while the second talk runs
    playUntil([&] { return m.eventCnt == 2; });
    const double start = t->clock().gameTime();
    // The 600 frames are only a stop for a search that does not end; the time check below is the
    // real test.
    for (int i = 0; i < 600 && m.eventCnt == 2; ++i) t->frames(1);
    // Game time: the search's own lead-in would wait 1.5 s before it lets the child walk.
    EXPECT_LT(t->clock().gameTime() - start, 0.2) << "the watcher ends the search 0.05 s after it began";
    EXPECT_TRUE(m.isMoleClicked);
}

TEST_F(Cornfield, TheCornUncleFoundBeforeTheSearchEndsItAfterTheHold) {
    openWithMole("Story2-3", 1);
    auto& m = manager<Story2_3_Manager>("Story2-3_Mgr");
    // Set before event 1 begins, so the search starts with its goal already met.
    m.isCornUncleClicked = true;  // touched during the mole's goodbye
    playUntil([&] { return m.eventCnt == 1; });
    const double start = t->clock().gameTime();
    for (int i = 0; i < 600 && m.eventCnt == 1; ++i) t->frames(1);
    // The measured time should be about one second; the 0.3 either way allows for the frames
    // around the change of event.
    EXPECT_NEAR(t->clock().gameTime() - start, 1.0, 0.3) << "only the hold after the (absent) talk";
}

TEST(CornfieldAreas, FiguresAreDrawnBehindOrInFrontOfTheCornRowByWhereTheyStand) {
    struct Case {
        eng::Vec2 p;
        int order;
        const char* where;
    };
    // The 7 passed in is the figure's present order, and it comes back where no area applies. The
    // corners fix the edges: (0, 9.5) already counts as behind the east row, while (0, 5) is not
    // yet in front of it, though (0.1, 9.4) is.
    const Case cases[] = {
        {{-17.8f, 10.2f}, 1, "west, behind the row (its corner)"},
        {{-30, 20}, 1, "far behind the west row"},
        {{-19, 10.1f}, 3, "west, in front of the row"},
        {{-25, 0}, 3, "far in front of the west row"},
        {{0.1f, 9.4f}, 3, "east, in front"},
        {{0, 9.5f}, 1, "east, behind (its corner)"},
        {{20, 25}, 1, "far behind the east row"},
        {{-10, 12}, 7, "in the gap: unchanged"},
        {{-18.5f, 5}, 7, "between the rows' ends in front: unchanged"},
        {{0, 5}, 7, "the east row's west end, in front: unchanged"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::Story2_SortingAreas::orderAt(c.p, 7), c.order) << c.where;
}

}  // namespace
