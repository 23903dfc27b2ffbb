// The firefly game played headless in its real scene: the order drawn for each stage, the
// player's turn, the check of the entered order and what the time running out does to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/flow/FlowFixture.h"
#include "game/minigames/ch4/Ch4_GameManager.h"
#include "game/minigames/ch4/Ch4_PlateManager.h"
#include "game/minigames/ch4/Ch4_Timer.h"
#include "game/minigames/ch4/Ch4_TouchFireFly.h"

namespace {

using game::Ch4_GameManager;
using game::Ch4_PlateManager;
using game::Ch4_Timer;
using game::Ch4_TouchFireFly;
using State = Ch4_GameManager::State;

TEST(FireflyOrder, EachStageDrawsItsCountOfDifferentNumbersFromItsRange) {
    struct Case {
        int stage;
        size_t count;
        int highest;
    };
    // Stage 3, for example, draws 7 different numbers from 1 to 16. Stages 0 and 5 have no entry
    // and must leave the list empty.
    const Case cases[] = {{1, 5, 9}, {2, 6, 9}, {3, 7, 16}, {4, 6, 25}, {0, 0, 0}, {5, 0, 0}};
    Ch4_GameManager m;
    for (const Case& c : cases) {
        std::set<int> seen;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            // Fixed seeds make the 200 draws the same on every run, so a failure can be repeated.
            eng::Random::seed(seed);
            // The old entry 99 lies above every range, so a draw that adds to the list instead of
            // replacing it fails. For stages 0 and 5 it shows that the list is cleared there as
            // well.
            m.orderList = {99};
            m.RandomOrderGenerator(c.stage);
            ASSERT_EQ(m.orderList.size(), c.count) << "stage " << c.stage;
            const std::set<int> distinct(m.orderList.begin(), m.orderList.end());
            EXPECT_EQ(distinct.size(), c.count) << "stage " << c.stage << " repeats a number";
            for (int k : m.orderList) {
                EXPECT_GE(k, 1);
                EXPECT_LE(k, c.highest);
                seen.insert(k);
            }
        }
        // Over many games every firefly of the plate comes up, the highest one too.
        if (c.count > 0) {
            // The numbers already lie within 1 to highest, so a set of that size means each one
            // was drawn at least once. A range that stopped one short would fail here.
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest)) << "stage " << c.stage;
        }
    }
}

class FireflyGame : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        startWithManagers();
        open("Chapter4-1");
        t->tap(960, 540);  // the title card
        waitForTurn();
    }

    Ch4_GameManager& manager() { return *obj("Ch4_GameMgr")->getComponent<Ch4_GameManager>(); }
    // Looked up by the current round on each call, so after a stage is solved this returns the
    // plate of the next one.
    Ch4_PlateManager& plate() {
        return *obj("Plate_" + std::to_string(Ch4_GameManager::currentRound))->getComponent<Ch4_PlateManager>();
    }
    /// Runs frames until the game plate of the running stage has slid in and the timer runs.
    void waitForTurn() {
        const std::string light = "GameUI/StageLights/Light1";
        // The light and the timer must both be on, because touches are part of the player's turn.
        // The limit of 3600 frames is a minute at 60 frames a second.
        for (int i = 0; i < 3600 && !(obj(light) && obj(light)->activeInHierarchy() && timerRunning()); ++i)
            t->frames(1);
        ASSERT_TRUE(timerRunning());
        // The plate may still be sliding when the timer starts. touch() works out screen points
        // from world positions, so the plate has to arrive first.
        for (int i = 0; i < 120 && gamePlate().transform().position().x > 0.01f; ++i) t->frames(1);
    }
    // The timer clears timerCaller when it takes the request, so a request still pending does not
    // count as running, nor does a timer that has not yet advanced.
    bool timerRunning() { return !Ch4_Timer::isTimerEnded && !Ch4_GameManager::timerCaller && Ch4_Timer::myTime > 0; }
    eng::SceneObject& gamePlate() { return *obj("GamePlate_" + std::to_string(Ch4_GameManager::currentRound)); }
    /// Touches firefly number k (from 1) of the game plate as a finger would.
    void touch(int k) {
        for (const auto& c : gamePlate().children()) {
            auto* fly = c->getComponent<Ch4_TouchFireFly>();
            if (!fly || fly->flyIndex != k) continue;
            const eng::Vec2 p = eng::Camera::main()->worldToScreen(c->transform().position());
            t->tap(p.x, p.y);
            return;
        }
        // FAIL returns from the function, which is why touch() has to return void.
        FAIL() << "no firefly " << k;
    }
    int logged(const std::string& line) {
        int n = 0;
        for (const auto& l : eng::Log::lines())
            if (l == line) ++n;
        return n;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 1.1 s is 66 frames.
    void run(double seconds) { t->frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(FireflyGame, TheRightOrderSolvesTheStageAndStopsTheTimerWithoutALoss) {
    // This is a copy, because the next stage draws a new orderList into the manager.
    const std::vector<int> order = manager().orderList;
    for (int k : order) touch(k);
    EXPECT_EQ(plate().list, order);
    // The verdict comes a short wait after the last touch, and 1.1 s covers it.
    run(1.1);
    EXPECT_EQ(logged("Stage Clear"), 1);
    EXPECT_TRUE(Ch4_Timer::isTimerEnded);
    EXPECT_FALSE(Ch4_Timer::gameTimer);
    for (int i = 0; i < 600 && Ch4_GameManager::currentRound == 1; ++i) t->frames(1);
    EXPECT_EQ(Ch4_GameManager::currentRound, 2);
    EXPECT_EQ(manager().orderList.size(), 6u);
    EXPECT_EQ(manager().gameState, State::Playing);
    EXPECT_FALSE(obj("Plate_1")->activeSelf());
}

TEST_F(FireflyGame, FirefliesLitBeyondTheOrderDuringTheWaitDoNotChangeTheVerdict) {
    const std::vector<int> order = manager().orderList;
    for (int k : order) touch(k);
    // Finds the lowest number outside the order. Stage 1 uses five of nine, so the search ends at
    // 6 at the latest; with 1, 2, 4, 7 and 9 in the order it gives 3.
    int extra = 1;
    while (std::find(order.begin(), order.end(), extra) != order.end()) ++extra;
    touch(extra);
    EXPECT_EQ(plate().touchCount, 6);
    run(1.1);
    EXPECT_EQ(logged("Stage Clear"), 1);
    EXPECT_EQ(logged("Stage Failed.. Retry"), 0);
}

TEST_F(FireflyGame, TheLastFireflyAsTheTimeRunsOutFailsAndTheTimeOutLoses) {
    const std::vector<int> order = manager().orderList;
    for (size_t i = 0; i + 1 < order.size(); ++i) touch(order[i]);
    // myTime counts up from 0, so the time left is kStageSeconds minus myTime. Half a second is
    // less than the wait before the verdict, so the time runs out first even though the order is
    // complete.
    Ch4_Timer::myTime = Ch4_Timer::kStageSeconds - 0.5f;  // half a second left
    touch(order.back());
    run(1.1);
    EXPECT_EQ(logged("Stage Failed.. Retry"), 1);
    EXPECT_EQ(logged("Stage Clear"), 0);
    EXPECT_EQ(plate().touchCount, 0);
    EXPECT_TRUE(plate().list.empty());
    EXPECT_EQ(manager().gameState, State::Lose);
    run(2.2);
    EXPECT_TRUE(obj("MiniGameResult/QuitButton")->activeInHierarchy());
    EXPECT_FALSE(obj("MiniGameResult/NextButton")->activeInHierarchy());
}

}  // namespace
