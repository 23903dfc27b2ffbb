// The child's touch rules: one table for every story scene.
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "game/explore/Player.h"
#include "game/story/PlayerTouchRules.h"
#include "game/story/story0/Story0_GameManager.h"
#include "support/TestEngine.h"

namespace {

// A scene with a manager object of the given name and the three player-clicked objects.
std::string sceneWithManager(const std::string& managerName, const std::string& more = "") {
    // The component is Story0_GameManager in every case and only the object's name changes, so the
    // rules have to find the manager by that name. `more` goes in front of the other objects and
    // has to bring its own trailing comma.
    return R"({"objects": [)" + more + R"(
      {"name": "A**", "children": [{"name": "A*"}]},
      {"name": "Clicked0", "active": false}, {"name": "Clicked1", "active": false}, {"name": "Clicked2", "active": false},
      {"name": ")" +
           managerName + R"(", "components": [{"type": "Story0_GameManager",
         "playerClicked": "Clicked0", "playerClicked1": "Clicked1", "playerClicked2": "Clicked2"}]}
    ]})";
}

TEST(TouchRules, TheRowOfTheSceneDecides) {
    struct Case {
        const char* scene;
        const char* manager;
        int eventCnt;
        bool eventStart;
        const char* switchedOn;  // nullptr: nothing happens
    };
    // Each row sets the manager's state and names the one object a touch should switch on.
    // Story2-2's manager is called Story2-1_Mgr, so its name can't be worked out from the scene's.
    // `isEventStart` can count either way: the prologue answers at event 3 with it true and not
    // with it false, Story1-1 at event 2 the other way round.
    const Case cases[] = {
        {"Story0-1", "Story0_Mgr", 3, true, "Clicked0"},   {"Story0-1", "Story0_Mgr", 3, false, nullptr},
        {"Story0-1", "Story0_Mgr", 2, true, nullptr},      {"Story1-1", "Story1-1Mgr", 2, false, "Clicked1"},
        {"Story1-1", "Story1-1Mgr", 2, true, nullptr},     {"Story1-1", "Story1-1Mgr", 4, true, "Clicked2"},
        {"Story1-2", "Story1-2Mgr", 7, false, "Clicked1"}, {"Story2-2", "Story2-1_Mgr", 0, false, "Clicked1"},
        {"Story2-2", "Story2-1_Mgr", 1, false, nullptr},   {"Story3-2", "Story3-2Mgr", 3, false, "Clicked2"},
        {"Story4-1", "Story4-1Mgr", 1, false, "Clicked1"}, {"Story5-1", "Story5-1Mgr", 1, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at event " + std::to_string(c.eventCnt));
        test::TestEngine t;
        t.openScene(c.scene, sceneWithManager(c.manager));
        auto* m = t.world().find(c.manager)->getComponent<game::Story0_GameManager>();
        m->eventCnt = c.eventCnt;
        m->isEventStart = c.eventStart;
        game::PlayerTouchRules::apply(c.scene);
        // All three objects are checked, so switching on a wrong or a second one fails too.
        // `c.switchedOn` is tested first because comparing a std::string with a null pointer is
        // undefined.
        for (const char* name : {"Clicked0", "Clicked1", "Clicked2"})
            EXPECT_EQ(t.world().findPath(name)->activeSelf(), c.switchedOn && std::string(name) == c.switchedOn)
                << name;
    }
}

// The state is that of the table's first row, which switches Clicked0 on; only A* is off here, so
// it alone accounts for the difference.
TEST(TouchRules, ThePrologueRowNeedsWalkingOn) {
    test::TestEngine t;
    t.openScene("Story0-1", sceneWithManager("Story0_Mgr"));
    auto* m = t.world().find("Story0_Mgr")->getComponent<game::Story0_GameManager>();
    m->eventCnt = 3;
    m->isEventStart = true;
    t.world().findPath("A**/A*")->setActive(false);
    game::PlayerTouchRules::apply("Story0-1");
    EXPECT_FALSE(t.world().findPath("Clicked0")->activeSelf());
}

// A touch on the child answers: with the monologue where the row says so, else with the
// gentle "not now" sound.
TEST(TouchRules, ATouchThatBringsNoMonologueAnswersWithTheGentleSound) {
    test::TestEngine t(test::TestEngineOptions{.withPresentation = true});
    t.openScene("Story1-1", sceneWithManager("Story1-1Mgr", R"({"prefab": "Managers"},)"));
    t.frames(1);
    game::PlayerTouchRules::install();
    auto* m = t.world().find("Story1-1Mgr")->getComponent<game::Story0_GameManager>();
    // The recorder's count is a running total, so 0 and then 1 means that the first touch was
    // silent and the second played the sound once.
    auto gentle = [&t] { return t.engine().module<eng::AudioModule>()->recorder().plays("not_now"); };
    m->eventCnt = 2;
    game::Player::touchRule();
    EXPECT_TRUE(t.world().findPath("Clicked1")->activeSelf());
    EXPECT_EQ(gentle(), 0);
    m->eventCnt = 3;
    game::Player::touchRule();
    EXPECT_EQ(gentle(), 1);
}

}  // namespace
