// The stepping-stone game "Chapter1-2" on its real scene: where each jump lands by the stone
// the child stands on and the state of the sliding and turning stones, the jump back from a
// turning stone pointing down, the camera at the last stones, a stone sinking under the
// child, the turtle's sound, and the closing sequences.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/minigames/ShellFixture.h"
#include "game/minigames/ch1/Ch1_GameManager.h"
#include "game/minigames/ch1/Ch1_MovingStone.h"
#include "game/minigames/ch1/Ch1_Player.h"
#include "game/minigames/ch1/Ch1_RotatingStone.h"
#include "game/minigames/ch1/Ch1_SinkingStone.h"

namespace shelltest {
namespace {

using game::Ch1_GameManager;
using game::Ch1_MovingStone;
using game::Ch1_Player;
using game::Ch1_RotatingStone;
using D = Ch1_RotatingStone::Direction;
using State = Ch1_Player::GameState;

class StreamGame : public ShellTest {
protected:
    // The table tests call this again after t.reset(), so it has to bring up the managers, the
    // scene and the end of the intro from nothing each time.
    void SetUp() override {
        ShellTest::SetUp();
        startWithManagers();
        open("Chapter1-2");
        skipIntro();
    }

public:  // the case table's set-ups reach these
    Ch1_Player& child() { return *obj("Player")->getComponent<Ch1_Player>(); }
    // The index goes through at(), so a wrong stone number throws instead of reading past the
    // list. The pointer is borrowed from the child's own list and is stale once the scene is
    // opened again.
    eng::SceneObject* stone(int k) { return child().stones.at(static_cast<size_t>(k)).get(); }
    eng::Vec3 temp(int k) { return child().tmpStones.at(static_cast<size_t>(k))->transform().position(); }
    Ch1_MovingStone& moving(int k) { return *stone(k)->getComponent<Ch1_MovingStone>(); }
    Ch1_RotatingStone& turning(int k) { return *stone(k)->getComponent<Ch1_RotatingStone>(); }
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }

    /// Puts the child on stone k, as if it had just landed there.
    void standOn(int k) {
        // The number, the current stone and the next stone are set together because a jump moves
        // all three on. Stone k + 1 must exist, so the last stone cannot be passed here.
        Ch1_Player& c = child();
        // The child leaves its parent before it is placed, so a stone it was attached to cannot
        // carry it off the new spot.
        obj("Player")->setParent(nullptr, true);
        c.nowStoneNum = k;
        c.currentStone = stone(k)->ref();
        c.nextStone = stone(k + 1)->ref();
        const eng::Vec3 at = stone(k)->transform().position();
        obj("Player")->transform().setPosition(eng::Vec3(at.x, at.y + Ch1_Player::kStandHeight, 0));
        t->frames(2);
    }
    /// A sliding stone held at `dx` from where it started, on its way right or left.
    void slide(int k, float dx, bool right) {
        Ch1_MovingStone& m = moving(k);
        eng::Vec3 p = stone(k)->transform().position();
        // Offsets count from initXPos, the stone's starting x, and not from where it happens to be
        // now, so a case gives the same place however long the scene has run.
        p.x = m.initXPos + dx;
        stone(k)->transform().setPosition(p);
        m.mover = right;
        // The target is the end the stone is heading for: 2.5 right of its start or 1 left of it,
        // the same ends the travel test measures.
        m.pos = {m.initXPos + (right ? 2.5f : -1.0f), p.y};
        // A switched-off stone no longer refreshes this flag, so it is worked out here by the rule
        // the travel test checks in each frame. A dx of -0.8 gives false, 0 gives true.
        m.overMiddle = p.x >= m.initXPos - 0.5f;
        m.setEnabled(false);
    }
    /// A turning stone held pointing one way.
    void point(int k, D d) {
        // The turning sequence is stopped before the direction is written; left running, it could
        // turn the stone on before the jump reads it.
        turning(k).stopSequence("Turn");
        turning(k).stoneDirection = d;
    }
    /// Jumps now; gives the landing x (from the half-way mark the jump keeps and the stone the
    /// child jumped from, which a sliding stone carries on during the jump's frame).
    float jump() {
        // The stone is remembered before the press because the jump puts another one in
        // currentStone.
        eng::SceneObject* from = child().currentStone.get();
        t->input().press({960, 600});
        t->frames(1);
        const float fromX = from->transform().position().x;
        t->input().release();
        t->frames(1);
        // The mark lies half-way between the two stones, so the landing is twice the mark less the
        // start: from x 10 with the mark at 12, the child lands at 14.
        return 2 * child().middlePos_x - fromX;
    }
    void untilLanded(double limit = 5) {
        // The wait also ends when the game is won or lost or when the limit runs out, so a caller
        // that needs a proper landing must check the state afterwards.
        secondsWhile([&] { return Ch1_GameManager::isScreenTouched && child().gameState == State::Playing; }, limit);
    }
};

TEST_F(StreamGame, EachJumpLandsWhereTheStonesSay) {
    struct Case {
        const char* what;
        int from;
        std::function<void(StreamGame&)> setUp;
        // A function and not a number, because the landing depends on where the set-up leaves the
        // stones. It is called after setUp and before the jump.
        std::function<float(StreamGame&)> landingX;
        State state;
        bool logsShortJump;
        int colliderOff;  // a sliding stone whose collider the jump switches off, or 0
    };
    // The returned lambda holds k by value, since it is called long after stoneX has returned.
    auto stoneX = [](int k) { return [k](StreamGame& g) { return g.stone(k)->transform().position().x; }; };
    auto tempX = [](int k) { return [k](StreamGame& g) { return g.temp(k).x; }; };
    auto nothing = [](StreamGame&) {};
    // From 2 and 6 the next stone's direction of travel decides; from 3, 7 and 14 it is whether
    // the child's own stone is over the middle; from 4 and 13 it is where the stone points. Stone
    // 13 pointing right depends on stone 14 as well. Pointing down has its own test, as that jump
    // goes back.
    const Case cases[] = {
        {"2: stone 3 slides away", 2, [](StreamGame& g) { g.slide(3, 1, true); }, tempX(0), State::Lose, false, 0},
        {"2: stone 3 comes back", 2, [](StreamGame& g) { g.slide(3, 1, false); }, stoneX(3), State::Playing, false, 0},
        {"3: not over the middle", 3, [](StreamGame& g) { g.slide(3, -0.8f, false); }, tempX(1), State::Lose, true, 3},
        {"3: over the middle", 3, [](StreamGame& g) { g.slide(3, 0, true); }, stoneX(4), State::Playing, false, 0},
        {"4 pointing left", 4, [](StreamGame& g) { g.point(4, D::Left); }, tempX(3), State::Lose, false, 0},
        {"4 pointing up", 4, [](StreamGame& g) { g.point(4, D::Up); }, tempX(5), State::Lose, false, 0},
        {"4 pointing right", 4, [](StreamGame& g) { g.point(4, D::Right); }, stoneX(5), State::Playing, false, 0},
        {"5: an ordinary stone", 5, nothing, stoneX(6), State::Playing, false, 0},
        {"6: stone 7 slides away", 6, [](StreamGame& g) { g.slide(7, 2, true); }, tempX(6), State::Lose, false, 0},
        {"7: not over the middle", 7, [](StreamGame& g) { g.slide(7, -0.6f, true); }, tempX(7), State::Lose, true, 7},
        {"13 pointing left", 13, [](StreamGame& g) { g.point(13, D::Left); }, tempX(8), State::Lose, false, 0},
        {"13 pointing up", 13, [](StreamGame& g) { g.point(13, D::Up); }, tempX(11), State::Lose, false, 0},
        {"13 right, stone 14 slides away", 13,
         [](StreamGame& g) {
             // Both stones must be set: only when 13 points right does the outcome turn on which
             // way 14 is going.
             g.point(13, D::Right);
             g.slide(14, 0, true);
         },
         tempX(12), State::Lose, false, 0},
        {"13 right, stone 14 comes back", 13,
         [](StreamGame& g) {
             // The expected landing is one unit to the right of stone 14's position, unlike the
             // jump onto stone 3, which ends at that stone's own x.
             g.point(13, D::Right);
             g.slide(14, 0.5f, false);
         },
         [](StreamGame& g) { return g.stone(14)->transform().position().x + 1; }, State::Playing, false, 0},
        {"14: not over the middle", 14, [](StreamGame& g) { g.slide(14, -0.9f, false); }, tempX(13), State::Lose, false,
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.reset();
        SetUp();
        // The child is placed before the case's set-up because standOn runs two frames, in which
        // stones not yet held would move or turn on.
        standOn(c.from);
        c.setUp(*this);
        // Only the difference across the jump is compared, so lines logged by earlier cases do not
        // matter. Stone 14's short jump switches its collider off but logs nothing, hence the
        // separate columns.
        const int logged = eng::Log::count("temp위치로");
        const float expectedX = c.landingX(*this);
        EXPECT_NEAR(jump(), expectedX, 1e-3);
        EXPECT_EQ(child().gameState, c.state);
        // The number goes up by one even for a losing jump, so it alone does not show that the
        // child reached the stone.
        EXPECT_EQ(child().nowStoneNum, c.from + 1);
        EXPECT_TRUE(Ch1_GameManager::isScreenTouched);
        EXPECT_EQ(eng::Log::count("temp위치로") - logged, c.logsShortJump ? 1 : 0);
        if (c.colliderOff) {
            EXPECT_FALSE(stone(c.colliderOff)->getComponent<eng::Collider2D>()->enabled());
        }
    }
}

// The glide that ends a jump moves by the game time gone, not one frame's time per look: on a
// fast screen it used to take several times as long, and a sliding stone left before she landed.
TEST_F(StreamGame, AJumpTakesAsLongAtAnyFrameRate) {
    auto jumpSeconds = [&](double framesASecond) {
        // The rate is set before the scene is rebuilt, so the set-up and the jump both run at it.
        fps = framesASecond;
        t.reset();
        SetUp();
        standOn(1);
        jump();
        return secondsWhile([&] { return Ch1_GameManager::isScreenTouched; }, 10);
    };
    const double at60 = jumpSeconds(60);
    for (double f : {30.0, 144.0, 240.0}) {
        SCOPED_TRACE(f);
        // A tenth of a second is three frames at 30 frames a second, which leaves room for
        // rounding to whole frames but not for a glide that stretches with the rate.
        EXPECT_NEAR(jumpSeconds(f), at60, 0.1);
        EXPECT_EQ(child().nowStoneNum, 2);
        EXPECT_EQ(child().gameState, State::Playing);
    }
}

TEST_F(StreamGame, ATurningStonePointingDownSendsTheChildBackAStone) {
    struct Case {
        // The first two are stone numbers; tempPoint is an index into tmpStones, the list of
        // landing points that are not stones.
        int from, backTo, tempPoint;
    };
    for (Case c : {Case{4, 3, 2}, Case{13, 12, 9}}) {
        SCOPED_TRACE(c.from);
        t.reset();
        SetUp();
        standOn(c.from);
        point(c.from, D::Down);
        // The stone the child goes back to holds still under the landing point.
        eng::SceneObject* back = stone(c.backTo);
        eng::Vec3 p = back->transform().position();
        p.x = temp(c.tempPoint).x;
        back->transform().setPosition(p);
        // The stone gone back to may slide or be animated, so whichever of the two parts it has is
        // switched off; otherwise it could move away from the x just set.
        if (auto* m = back->getComponent<Ch1_MovingStone>()) m->setEnabled(false);
        if (auto* a = back->getComponent<eng::Animator>()) a->setEnabled(false);
        EXPECT_NEAR(jump(), temp(c.tempPoint).x, 1e-3);
        EXPECT_EQ(child().nowStoneNum, c.backTo);
        EXPECT_EQ(child().currentStone.get(), back);
        // After the jump back the turning stone is the next one again, so the child can try it
        // once more.
        EXPECT_EQ(child().nextStone.get(), stone(c.from));
        untilLanded();
        EXPECT_EQ(child().gameState, State::Playing);
        EXPECT_FALSE(Ch1_GameManager::isScreenTouched) << "the next touch may jump again";
        // Another second of play shows that the child stays put and does not fall after landing.
        t->seconds(1);
        EXPECT_NEAR(obj("Player")->transform().position().x, temp(c.tempPoint).x, 0.05) << "standing on the stone";
        EXPECT_EQ(child().gameState, State::Playing);
    }
}

TEST_F(StreamGame, TheCameraMovesOnFromStonesFiveAndTenAndIsAlreadyThereFromFifteen) {
    standOn(5);
    jump();
    const eng::Vec3 six = stone(6)->transform().position();
    auto player = [&] { return obj("Player")->transform().position(); };
    // This waits for the child alone, until it is within 0.001 of its standing place 2.4 above
    // stone 6, so that the camera can be caught still moving.
    secondsWhile([&] { return std::abs(player().x - six.x) > 1e-3 || std::abs(player().y - six.y - 2.4f) > 1e-3; }, 5);
    t->seconds(0.5);
    EXPECT_LT(obj("Main Camera")->transform().position().x, 25.2f) << "the camera is still on its way";
    EXPECT_TRUE(Ch1_GameManager::isScreenTouched) << "touches wait for the camera";
    // The screen counts as touched until the camera arrives, so this tap must leave the stone
    // number at 6.
    t->tap(960, 600);
    EXPECT_EQ(plays("not_now"), 1) << "a tap while the camera moves answers, and does not jump";
    EXPECT_EQ(child().nowStoneNum, 6);
    secondsWhile([&] { return Ch1_GameManager::isScreenTouched; }, 10);
    EXPECT_NEAR(obj("Main Camera")->transform().position().x, 25.2, 1e-4);
    EXPECT_FALSE(Ch1_GameManager::isScreenTouched);

    obj("Main Camera")->transform().setPosition({50.17f, 0, -10});
    standOn(15);
    jump();
    EXPECT_FALSE(Ch1_GameManager::isScreenTouched) << "the camera is there already and lets go at once";
    EXPECT_EQ(child().gameState, State::Win) << "the jump to the bank wins anyway";
    EXPECT_EQ(child().nowStoneNum, 16);
    secondsWhile([&] { return !shown("MiniGameResult/NextButton"); }, 8);
    EXPECT_TRUE(shown("MiniGameResult/WinText"));
    // The count covers the whole test, so the earlier jump from stone 5 to 6 must not have played
    // this sound either.
    EXPECT_EQ(plays("footstep"), 1) << "arriving on the bank";
    EXPECT_TRUE(eng::Log::contains("GameMgr : Win"));
    EXPECT_EQ(t->clock().scale(), 0);
}

TEST_F(StreamGame, AStoneSinkingUnderTheStandingChildMakesItFallButNotDuringAJump) {
    standOn(8);
    t->seconds(0.5);
    eng::SceneObject* sinking = stone(8);
    // The animator is stopped first so that it cannot switch the renderer back on: a hidden
    // renderer is what makes the stone count as sunk.
    sinking->getComponent<eng::Animator>()->setEnabled(false);
    Ch1_GameManager::isScreenTouched = true;  // as while a jump is under way
    sinking->getComponent<eng::SpriteRenderer>()->setEnabled(false);
    t->seconds(0.3);
    EXPECT_EQ(sinking->getComponent<game::Ch1_SinkingStone>()->stoneState, game::Ch1_SinkingStone::State::Sank);
    EXPECT_EQ(child().gameState, State::Playing);
    // Nothing but the flag changes here. The stone is already sunk, and clearing the flag is
    // enough to lose within a tenth of a second.
    Ch1_GameManager::isScreenTouched = false;
    t->seconds(0.1);
    EXPECT_EQ(child().gameState, State::Lose);
    EXPECT_TRUE(Ch1_GameManager::isClearStopStone);
    EXPECT_EQ(plays("splash"), 1);
    EXPECT_EQ(obj("Player")->getComponent<eng::SpriteRenderer>()->sprite(), child().playerSprites[5]);
    // Every stone stops: the sliding ones stay put, the turning ones stop turning.
    const float x = stone(14)->transform().position().x;
    const D d = turning(13).stoneDirection;
    t->seconds(2.5);
    EXPECT_FLOAT_EQ(stone(14)->transform().position().x, x);
    EXPECT_EQ(turning(13).stoneDirection, d);
    // secondsWhile gives the time it waited, so a result above 0 means the button was still hidden
    // when the 2.5 seconds above were over. The local name hides the fixture's shown(), hence
    // this->.
    const double shown = secondsWhile([&] { return !this->shown("MiniGameResult/QuitButton"); }, 8);
    EXPECT_GT(shown, 0) << "the lose panel waits for the child to sink a little";
    EXPECT_TRUE(this->shown("MiniGameResult/LoseText"));
    EXPECT_EQ(plays("fail"), 1);
}

TEST_F(StreamGame, TheTurtleSoundsEveryHalfSecondAndOnceMoreAfterTheChildLeaves) {
    standOn(8);
    stone(8)->getComponent<eng::Animator>()->setEnabled(false);  // the sinking stone stays up
    stone(8)->getComponent<eng::SpriteRenderer>()->setEnabled(true);
    jump();
    untilLanded();
    ASSERT_EQ(child().nowStoneNum, 9);
    ASSERT_EQ(child().gameState, State::Playing);
    // Counted from after the landing, so sounds made on arrival are left out; two seconds at one
    // sound each half second make 4.
    const int before = plays("shell_step");
    t->seconds(2.0);
    EXPECT_EQ(plays("shell_step") - before, 4);
    EXPECT_EQ(plays("stone_step"), 0) << "no stone knock on the turtle";
    EXPECT_TRUE(stone(9)->getComponent<eng::Animator>()->getBool("PlayerOnboard"));
    // Taken while the child is still on the turtle, so the single sound allowed below is the one
    // whose wait had begun before the jump.
    const int onBack = plays("shell_step");
    jump();
    untilLanded();
    t->seconds(2.0);
    EXPECT_EQ(plays("shell_step") - onBack, 1) << "the wait under way still ends in one sound";
    EXPECT_EQ(plays("stone_step"), 1) << "landing on stone 10";
    EXPECT_FALSE(stone(9)->getComponent<eng::Animator>()->getBool("PlayerOnboard"));
}

TEST_F(StreamGame, SlidingStonesTravelBetweenTheirEndsAndTheGaugeFollowsTheChild) {
    float low = 1e9, high = -1e9;
    Ch1_MovingStone& m = moving(7);
    // The 300 frames must take the stone to both of its ends, or low and high would fall short of
    // the limits checked below.
    for (int i = 0; i < 300; ++i) {
        t->frames(1);
        const float x = stone(7)->transform().position().x;
        low = std::min(low, x);
        high = std::max(high, x);
        ASSERT_EQ(m.overMiddle, x >= m.initXPos - 0.5f) << "at x " << x;
    }
    EXPECT_NEAR(low, m.initXPos - 1, 1e-3);
    EXPECT_NEAR(high, m.initXPos + 2.5f, 1e-3);

    standOn(7);
    auto* fill = obj("Gauge/Fill")->getComponent<eng::Image>();
    // The gauge counts jumps made, not the stone number: on stone 7 that is 6 of 15, a fill of
    // 0.4, which puts the marker at -500 + 400 = -100.
    EXPECT_NEAR(fill->fillAmount(), 6.0f / 15, 1e-6);
    EXPECT_NEAR(obj("Gauge/Child")->transform().localPosition().x, -500 + 6 * 1000.0f / 15, 1e-3);
    EXPECT_TRUE(shown("Gauge/Back"));
}

}  // namespace
}  // namespace shelltest
