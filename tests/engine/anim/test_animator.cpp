// Animator: transitions on parameters, triggers, exit time, "Any" transitions, unknown
// parameters, and game time against real time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestSupport.h"

using animtest::AnimProbe;
using eng::Animator;

namespace {

// Drives animators through their public calls and checks which state they land in. Most tests
// share a scene with one Hero whose controller is test_machine: they set parameters, let frames
// pass and read the state. Parameters are acted on when a frame runs, so a frame has to pass
// between setting one and seeing its transition, while play() and switching the object off and on
// show at once. The last two tests build scenes of their own.
const char* kScene = R"({"objects": [
  {"name": "Hero", "components": [{"type": "AnimProbe"}, {"type": "Animator", "controller": "test_machine"}]}
]})";

// GoogleTest makes a new fixture for each test, so every test has its own engine and a Hero with
// untouched parameters.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.openScene("AnimatorScene", kScene);
        hero = t.world().find("Hero")->getComponent<Animator>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `hero`
        // without checking it.
        ASSERT_NE(hero, nullptr);
    }
    animtest::LayeredEngine t;
    Animator* hero = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(hero->currentState(), "Idle");
    EXPECT_FALSE(hero->getBool("Walking"));
    EXPECT_EQ(hero->getInteger("Level"), 0);
}

// Each row: what the game sets (on top of the rows before), and the state one frame later.
struct Step {
    const char* what;
    std::function<void(Animator&)> set;
    const char* state;
};

TEST_F(AnimatorTest, ConditionsOfEveryKindMoveBetweenStates) {
    // The rows can't be reordered, since each starts from the state and parameters left by the one
    // before. Run is entered above Speed 2 and left below 1, so values between keep the current
    // state: 2 still gives Walk, 2.5 gives Run, 1 stays in Run and 0.5 returns to Walk.
    const std::vector<Step> steps = {
        {"nothing set", [](Animator&) {}, "Idle"},
        {"bool If", [](Animator& a) { a.setBool("Walking", true); }, "Walk"},
        {"float at the threshold is not Greater", [](Animator& a) { a.setFloat("Speed", 2); }, "Walk"},
        {"float Greater", [](Animator& a) { a.setFloat("Speed", 2.5f); }, "Run"},
        {"float at the threshold is not Less", [](Animator& a) { a.setFloat("Speed", 1); }, "Run"},
        {"float Less", [](Animator& a) { a.setFloat("Speed", 0.5f); }, "Walk"},
        {"bool IfNot", [](Animator& a) { a.setBool("Walking", false); }, "Idle"},
        {"int not Equal", [](Animator& a) { a.setInteger("Level", 3); }, "Idle"},
        {"int Equals", [](Animator& a) { a.setInteger("Level", 2); }, "Level2"},
        {"int NotEqual", [](Animator& a) { a.setInteger("Level", 1); }, "Idle"},
    };
    for (const Step& s : steps) {
        s.set(*hero);
        t.frames(1);
        EXPECT_EQ(hero->currentState(), s.state) << s.what;
    }
}

TEST_F(AnimatorTest, OneTransitionPerFrame) {
    // Both conditions on the way from Idle through Walk to Run hold from the start, yet the first
    // frame goes only as far as Walk.
    hero->setBool("Walking", true);
    hero->setFloat("Speed", 5);
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Walk");
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Run");
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    hero->setTrigger("Jump");
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Jump");
    // getBool reads triggers too: true means set and not yet used.
    EXPECT_FALSE(hero->getBool("Jump")) << "taking the transition consumes the trigger";
    // Longer than the 0.5 s jump clip, so the exit time has led back to Idle.
    t.seconds(0.6);
    EXPECT_EQ(hero->currentState(), "Idle");
    t.frames(5);
    EXPECT_EQ(hero->currentState(), "Idle") << "a consumed trigger does not fire twice";
}

TEST_F(AnimatorTest, ATriggerNoTransitionCanUseWaitsUntilOneCan) {
    hero->setBool("Walking", true);
    t.frames(1);
    hero->setTrigger("Jump");  // Walk has no transition on Jump
    t.frames(10);
    EXPECT_EQ(hero->currentState(), "Walk");
    EXPECT_TRUE(hero->getBool("Jump"));
    // Two frames are needed from here: one for Walk to Idle, and one for the waiting trigger to
    // take Idle to Jump.
    hero->setBool("Walking", false);
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Idle");
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Jump");
}

TEST_F(AnimatorTest, ResetTriggerTakesBackATriggerNotYetUsed) {
    hero->setBool("Walking", true);
    t.frames(1);
    hero->setTrigger("Jump");
    hero->resetTrigger("Jump");
    hero->setBool("Walking", false);
    // One frame more than a waiting trigger would need to reach Jump by way of Idle, so a trigger
    // that survived the reset would show.
    t.frames(3);
    EXPECT_EQ(hero->currentState(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheSourceStateToReachIt) {
    hero->setTrigger("Jump");
    t.frames(1);
    ASSERT_EQ(hero->currentState(), "Jump");
    t.seconds(0.4);  // the jump clip lasts 0.5 s
    EXPECT_EQ(hero->currentState(), "Jump");
    // Normalized time is the share of the clip played: 0.4 s of 0.5 s is 0.8. The tolerance of
    // 0.05 is 25 ms, about a frame and a half at 60 frames a second.
    EXPECT_NEAR(hero->normalizedTime(), 0.8, 0.05);
    // Brings the total to 0.55 s, past the end of the clip.
    t.seconds(0.15);
    EXPECT_EQ(hero->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButNotRestartTheirOwn) {
    hero->setBool("Walking", true);
    t.frames(1);
    hero->setTrigger("Hit");
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Hurt");
    EXPECT_FALSE(hero->getBool("Hit"));
    // Takes Hurt to about 0.3 of its 1 s: far enough for a restart to be noticed, but short of the
    // exit time at 0.5.
    t.seconds(0.3);
    hero->setTrigger("Hit");  // Any -> Hurt may not restart Hurt: the trigger waits
    t.frames(1);
    EXPECT_EQ(hero->currentState(), "Hurt");
    EXPECT_GT(hero->normalizedTime(), 0.25) << "Hurt was not restarted";
    EXPECT_TRUE(hero->getBool("Hit"));
    // Hurt (1 s without a clip) leaves at exit time 0.5 for Idle; the waiting trigger then
    // takes Any -> Hurt from Idle at once.
    t.seconds(0.3);
    EXPECT_EQ(hero->currentState(), "Hurt");
    // Without leaving, Hurt would now stand at about 0.62. It left at 0.5 and was entered again,
    // so only about 0.1 has passed.
    EXPECT_LT(hero->normalizedTime(), 0.2);
    EXPECT_FALSE(hero->getBool("Hit"));
}

TEST_F(AnimatorTest, StateSpeedAndAnimatorSpeedScaleTime) {
    hero->setBool("Walking", true);  // Walk plays at speed 2
    t.frames(1);
    hero->speed = 0.5f;
    t.seconds(0.5);
    // The two speeds multiply: 0.5 s at 2 x 0.5 is 0.5 s of the clip, half of its 1 s.
    EXPECT_NEAR(hero->normalizedTime(), 0.5, 0.03);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownStatesAreIgnored) {
    // No frame runs between play() and the check: the jump is immediate and needs none of the
    // parameters that lead to Run.
    hero->play("Run");
    EXPECT_EQ(hero->currentState(), "Run");
    hero->play("Fly");
    EXPECT_EQ(hero->currentState(), "Run");
    EXPECT_TRUE(eng::Log::contains("has no state \"Fly\""));
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreLoggedOnceAndIgnored) {
    const std::string unknown = "controller \"test_machine\" has no parameter \"Flying\"";
    // Setting and reading are both repeated over several frames, and setFloat then tries the same
    // name as another type; together they may log one line.
    for (int i = 0; i < 3; ++i) {
        hero->setBool("Flying", true);
        EXPECT_FALSE(hero->getBool("Flying"));
        t.frames(1);
    }
    hero->setFloat("Flying", 1);
    EXPECT_EQ(eng::Log::count(unknown), 1);

    // Another animator on the same controller: still once per controller and name.
    auto& other = t.world().create("Other").addComponent<Animator>();
    other.controller = hero->controller;
    other.setBool("Flying", true);
    EXPECT_EQ(eng::Log::count(unknown), 1);

    // A known name with the wrong type has a message of its own, also logged once. The 1 is not
    // converted to true: Walking stays false.
    hero->setFloat("Walking", 1);
    hero->setFloat("Walking", 1);
    EXPECT_EQ(eng::Log::count("\"Walking\" of controller \"test_machine\" is a bool, not a float"), 1);
    EXPECT_FALSE(hero->getBool("Walking"));
}

TEST_F(AnimatorTest, ScriptsReadParametersAndStateThroughTheRegistry) {
    hero->setBool("Walking", true);
    hero->setFloat("Speed", 1.5f);
    hero->setInteger("Level", 4);
    t.frames(1);
    const eng::ComponentType* type = eng::ComponentRegistry::instance().find("Animator");
    // write() turns the field into JSON. The trigger Jump appears as a plain bool, and 1.5 is
    // exact in both float and double, so it can be compared with ==.
    const eng::json params = type->field("parameters")->write(hero);
    EXPECT_EQ(params["Walking"], true);
    EXPECT_EQ(params["Speed"], 1.5);
    EXPECT_EQ(params["Level"], 4);
    EXPECT_EQ(params["Jump"], false);
    EXPECT_EQ(type->field("state")->write(hero), "Walk");
}

TEST_F(AnimatorTest, SwitchingTheObjectOffAndOnStartsTheControllerAfresh) {
    hero->setBool("Walking", true);
    t.frames(1);
    ASSERT_EQ(hero->currentState(), "Walk");
    // No frame passes between off and on, so the reset comes from the switching itself.
    hero->object().setActive(false);
    hero->object().setActive(true);
    EXPECT_EQ(hero->currentState(), "Idle");
    EXPECT_FALSE(hero->getBool("Walking"));

    // With this flag set, the same off and on must keep the state. Walking is set again because
    // the first half cleared it.
    hero->keepStateOnDisable = true;
    hero->setBool("Walking", true);
    t.frames(1);
    hero->object().setActive(false);
    hero->object().setActive(true);
    EXPECT_EQ(hero->currentState(), "Walk");
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    t.frames(6);
    const float y = hero->transform().localPosition().y;
    // Only the component is switched off; the object stays active. The height is compared exactly
    // because a stopped animator must not write it at all.
    hero->setEnabled(false);
    t.frames(10);
    EXPECT_EQ(hero->transform().localPosition().y, y);
}

// Normal animators count game time, UnscaledTime ones real time (title cards at scale 0).
TEST(AnimatorUpdateMode, UnscaledTimeRunsAtClockScaleZeroAndNormalDoesNot) {
    animtest::LayeredEngine t;
    t.openScene("Modes", R"({"objects": [
      {"name": "Game", "components": [{"type": "AnimProbe"}, {"type": "Animator", "controller": "test_wave"}]},
      {"name": "Card", "components": [{"type": "AnimProbe"},
         {"type": "Animator", "controller": "test_wave", "updateMode": "UnscaledTime"}]}
    ]})");
    auto* game = t.world().find("Game")->getComponent<Animator>();
    auto* card = t.world().find("Card")->getComponent<Animator>();
    // One frame at normal speed moves both animators on by 1/60 s, which is the extra 1/60 in the
    // sums below.
    t.frames(1);
    t.clock().setScale(0);
    const float gameY = game->transform().localPosition().y;
    t.seconds(0.25);
    EXPECT_EQ(game->transform().localPosition().y, gameY);
    EXPECT_NEAR(card->normalizedTime(), 0.25 + 1.0 / 60, 0.02);
    // The wave rises by 2 units a second here: 2 x (0.25 + 1/60) is about 0.53.
    EXPECT_NEAR(card->transform().localPosition().y, 0.5 + 2.0 / 60, 0.05);
    t.clock().setScale(1);
    t.seconds(0.25);
    // Only the first frame and this last quarter second count, about 0.27; had the time at scale 0
    // counted as well, it would be about 0.52.
    EXPECT_NEAR(game->normalizedTime(), 0.25 + 1.0 / 60, 0.02);
}

TEST(AnimatorScene, AMissingControllerIsASceneFileError) {
    animtest::LayeredEngine t;
    t.addScene("Broken",
               R"({"objects": [{"name": "X", "components": [{"type": "Animator", "controller": "no_such"}]}]})");
    // The scene is added without complaint; it is the load that fails, with a message that names
    // the object, the component and the field.
    EXPECT_FALSE(t.engine().scenes().loadNow("Broken"));
    EXPECT_TRUE(eng::Log::contains("X > Animator.controller: no animation controller \"no_such\""));
}

}  // namespace
