// The bird-and-fruit game played headless in its real scene: when the dog can bark, what a
// bark makes the bird drop, what a catch counts, how the ground and the dog lose the game,
// and the birds' fixed order.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/FlowFixture.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch3/Ch3_Bird.h"
#include "game/minigames/ch3/Ch3_BirdTable.h"
#include "game/minigames/ch3/Ch3_GameManager.h"
#include "game/minigames/ch3/Ch3_Player.h"

namespace {

using GM = game::Ch3_GameManager;
using game::Ch3_Bird;
using game::Ch3_BirdTable;

class FruitGame : public flowtest::FlowTest {
protected:
    // The steps depend on each other: the title card has to be tapped before the intro can end,
    // and the tests may start only when the clock runs again and the manager has marked its first
    // stage in stageCheck[0].
    void SetUp() override {
        FlowTest::SetUp();
        startWithManagers();
        open("Chapter3-2");
        t->tap(960, 540);  // the title card
        waitFor([] { return game::GameIntroCtrl::isIntroEnd; });
        waitFor([&] { return t->clock().scale() == 1 && manager().stageCheck[0]; });
    }
    // Tests the condition before each frame, so one that already holds costs no frame. After the
    // limit it is evaluated once more and returned, so a timeout shows up as false; a caller that
    // ignores the result simply carries on.
    template <class Cond>
    bool waitFor(Cond cond, int frames = 1800) {
        for (int i = 0; i < frames && !cond(); ++i) t->frames(1);
        return cond();
    }
    /// The bird that is flying now (not a template), or nullptr.
    Ch3_Bird* bird() {
        Ch3_Bird* found = nullptr;
        t->world().visitAll([&](eng::SceneObject& o) {
            if (auto* b = o.getComponent<Ch3_Bird>(); b && o.activeInHierarchy() && !o.isDestroyed()) found = b;
            // Returning false ends the visit, so the first live bird is the one returned.
            return found == nullptr;
        });
        return found;
    }
    /// Waits until the bird of this drop flies and the child stands at its spot.
    Ch3_Bird* flyingBird() {
        // Two waits are needed because isfall is also false before the drop begins. The first sees
        // the flag go up as the child starts to walk, the second sees it come down with a bird in
        // flight that has not stopped. If the flag is already up, the first wait returns at once.
        waitFor([&] { return GM::isfall; });
        waitFor([&] { return !GM::isfall && bird() && bird()->isBirdFly && !bird()->isBirdStop; });
        return bird();
    }
    // Counts the live objects with this tag. The callback returns true throughout, so the visit
    // does not stop at the first match as it does in bird().
    int loads(const char* tag) {
        int n = 0;
        t->world().visitAll([&](eng::SceneObject& o) {
            if (o.tag() == tag && o.activeInHierarchy() && !o.isDestroyed()) ++n;
            return true;
        });
        return n;
    }
    /// Drops a copy of the fruit (or the turtle) straight down from above world x.
    void dropAt(float x, const char* load = "Templates/Fruit") {
        // The copy is made without the bird, so a test can choose where a load lands and the bird
        // has not stopped for a drop of its own. It is switched on by hand because loads() skips
        // inactive objects.
        eng::SceneObject& c = t->world().instantiate(*obj(load), eng::Vec3(x, 4, 0));
        c.setActive(true);
    }
    void barkTap() { tapObject("Dog"); }
    GM& manager() { return *obj("GameMgr")->getComponent<GM>(); }
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }
    game::Ch3_Player& child() { return *obj("Pomuri")->getComponent<game::Ch3_Player>(); }
    float childX() { return obj("Pomuri")->transform().position().x; }
};

TEST_F(FruitGame, TheDogDoesNotBarkWhileTheChildWalksOrAFruitFalls) {
    ASSERT_TRUE(waitFor([] { return GM::isfall; }));  // the first bird's child walks
    // The clip is compared with its count before the tap, so an earlier play of it cannot disturb
    // the result.
    const int notNow = plays("not_now");
    barkTap();
    EXPECT_FALSE(GM::bark);
    EXPECT_EQ(plays("dog_bark"), 0);
    EXPECT_EQ(plays("not_now"), notNow + 1) << "the tap answers gently";
    Ch3_Bird* b = flyingBird();
    ASSERT_NE(b, nullptr);
    barkTap();
    t->frames(1);
    EXPECT_EQ(plays("dog_bark"), 1);
    EXPECT_TRUE(Ch3_Bird::isBarked);
    EXPECT_TRUE(GM::isfall) << "the dropped fruit falls";
    EXPECT_EQ(loads("FRUIT"), 1);
    // This second tap comes while the fruit from the first is still falling. Both the bark count
    // and the fruit count have to stay at 1.
    barkTap();
    t->frames(1);
    EXPECT_EQ(plays("dog_bark"), 1);
    EXPECT_EQ(loads("FRUIT"), 1);
}

TEST_F(FruitGame, ABarkAfterACatchMakesTheSameBirdDropAgain) {
    Ch3_Bird* b = flyingBird();
    ASSERT_NE(b, nullptr);
    dropAt(childX());
    // perStage goes up when the child catches the load, which was dropped right above it.
    ASSERT_TRUE(waitFor([&] { return GM::perStage == 1; }, 300));
    EXPECT_EQ(child().fruitCount, 1);
    EXPECT_FALSE(GM::isfall);
    // Comparing pointers shows that the catch did not replace the bird with a new one of the same
    // kind.
    ASSERT_EQ(bird(), b) << "the same bird, still flying";
    barkTap();
    t->frames(1);
    EXPECT_EQ(loads("FRUIT"), 1) << "it drops again";
    EXPECT_TRUE(b->isBirdStop);
}

TEST_F(FruitGame, TheTurtleCountsForTheStageButNotAsFruitAndStageTwoIsLostWithoutIt) {
    for (bool turtle : {true, false}) {
        // Both passes need a game from the start, since the stage, the basket and the outcome of
        // the first pass would otherwise carry over into the second.
        t.reset();
        SetUp();
        // Stage 2 is set directly instead of being earned with three catches. The frame lets the
        // manager notice the change, and the wait then lasts until the clock runs again.
        GM::nowStage = 2;
        t->frames(1);
        ASSERT_TRUE(waitFor([&] { return t->clock().scale() == 1; }));
        flyingBird();
        dropAt(childX(), "Templates/Fruit");
        ASSERT_TRUE(waitFor([&] { return GM::perStage == 1; }, 300));
        EXPECT_TRUE(GM::isNamsaeng) << "the next drop is the turtle";
        dropAt(childX(), turtle ? "Templates/Turtle" : "Templates/Fruit");
        // The second load either counts as a catch or ends the game, so the wait accepts both.
        // With the turtle, perStage is 2, fruitCount stays 1 and the game goes on; with a second
        // fruit, fruitCount is 2 and the stage is lost.
        ASSERT_TRUE(waitFor([&] { return GM::perStage == 2 || GM::isClear != GM::Playing; }, 300));
        t->frames(1);
        EXPECT_EQ(GM::isNamsaengInBasket, turtle);
        EXPECT_EQ(child().fruitCount, turtle ? 1 : 2) << "the turtle is no fruit";
        EXPECT_EQ(GM::isClear, turtle ? GM::Playing : GM::Shown) << "two catches in stage 2 without the turtle lose";
    }
}

TEST_F(FruitGame, AFruitOnTheGroundLosesASecondLaterOneOnTheDogAtOnce) {
    struct Case {
        float x;
        double lostAfter;
    };
    // x 6 lands on open ground and loses after 1 second; x -15.2 lands on the dog and loses at
    // once.
    for (const Case c : {Case{6, 1.0}, Case{-15.2f, 0.0}}) {
        t.reset();
        SetUp();
        flyingBird();
        dropAt(c.x);
        // A landing shows either as the fruit disappearing or as the thud, so whichever comes
        // first starts the measurement. It uses game time, and the tolerance of 0.05 s is three
        // frames at 60 frames a second.
        ASSERT_TRUE(waitFor([&] { return loads("FRUIT") == 0 || plays("thud") > 0; }, 300));
        const double landed = t->clock().gameTime();
        ASSERT_TRUE(waitFor([&] { return GM::isClear == GM::Shown; }, 300));
        EXPECT_NEAR(t->clock().gameTime() - landed, c.lostAfter, 0.05) << c.x;
        EXPECT_TRUE(obj("MiniGameResult/LoseText")->activeInHierarchy());
        EXPECT_EQ(GM::perStage, 0);
    }
}

TEST_F(FruitGame, ThreeCatchesEndStageOneAndShowTheNextBanner) {
    for (int k = 0; k < 3; ++k) {
        flyingBird();
        dropAt(childX());
        // The third catch moves the game to stage 2 and sets perStage back to 0, so perStage == 3
        // may not be seen. For k = 2 the change of stage is what ends the wait.
        ASSERT_TRUE(waitFor([&] { return GM::perStage == k + 1 || GM::nowStage == 2; }, 300));
    }
    EXPECT_EQ(GM::nowStage, 2);
    EXPECT_EQ(GM::perStage, 0);
    EXPECT_EQ(child().fruitCount, 0) << "a new stage counts afresh";
    t->frames(1);
    EXPECT_EQ(t->clock().scale(), 0) << "the stage banner stands the game still";
    EXPECT_TRUE(obj("MiniGameStageBanner/RevealStage")->activeInHierarchy());
}

TEST(FruitGameRules, TheBirdsComeInTheirFixedOrderAndDropFromTheirFeet) {
    struct Row {
        int stage, perStage, bird, spot;
    };
    // Reading the rows: after two catches in stage 1, bird 2 comes to spot 5, and after three in
    // stage 2, bird 1 comes to spot 6. Stage 4 still gets an answer, bird 0 at spot 0.
    for (const Row r : {Row{1, 0, 2, 3}, Row{1, 2, 2, 5}, Row{2, 1, 2, 3}, Row{2, 3, 1, 6}, Row{3, 0, 1, 0},
                        Row{3, 4, 1, 0}, Row{4, 0, 0, 0}}) {
        EXPECT_EQ(Ch3_BirdTable::birdFor(r.stage, r.perStage), r.bird) << r.stage << "/" << r.perStage;
        EXPECT_EQ(Ch3_BirdTable::spotFor(r.stage, r.perStage), r.spot) << r.stage << "/" << r.perStage;
    }
    EXPECT_FLOAT_EQ(Ch3_BirdTable::speedFor(0), 13);
    EXPECT_FLOAT_EQ(Ch3_BirdTable::speedFor(1), 15);
    EXPECT_FLOAT_EQ(Ch3_BirdTable::speedFor(2), 10);
    // The height is chosen by the name of the picture. A negative result means the picture has no
    // height of its own.
    EXPECT_FLOAT_EQ(Ch3_Bird::dropHeight("backro11"), 4.6f);
    EXPECT_FLOAT_EQ(Ch3_Bird::dropHeight("cuckoo22"), 6.33f);
    EXPECT_FLOAT_EQ(Ch3_Bird::dropHeight("jebi22"), 5.6f);
    EXPECT_LT(Ch3_Bird::dropHeight("hut_fruit"), 0) << "other pictures leave the drop point";
}

}  // namespace
