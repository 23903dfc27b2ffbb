// Clips: curve sampling, what curves write, events, the clip player, and the checks made
// when a clip or controller file is read.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AssetPlace.h"
#include "engine/anim/CurveTarget.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestSupport.h"

using animtest::AnimProbe;
using eng::json;

namespace {

// Checks that animation clips give the right values over time, that those values reach scene
// objects, and that faulty clip and controller files are refused with a message naming the place.
// The first tests sample curves straight from a loaded clip. The scene tests then let an Animation
// component play clips while the test engine steps frames, and read the results back from
// transforms and AnimProbe fields. The parse tests feed small JSON documents to the readers and
// look for parts of the error text. The last test writes the same curves along two paths to twin
// objects and compares them.
class ClipTest : public ::testing::Test {
protected:
    animtest::LayeredEngine t;
};

// Finds a curve by field name alone, so the first match wins if two components share a field name.
// The returned reference points into the clip, so the caller must keep the clip alive while using
// it.
const eng::AnimationCurve& curve(const eng::AnimationClip& c, const std::string& field) {
    for (auto& k : c.curves)
        if (k.field == field) return k;
    // Throwing turns a renamed or missing curve into a failed test with a clear reason, instead of
    // a null that each caller would have to check.
    throw std::runtime_error("no curve " + field);
}

TEST_F(ClipTest, LinearCurvesBlendAndHoldBeyondTheirKeys) {
    auto clip = eng::AnimationAssets::clip("test_bob");
    const auto& y = curve(*clip, "localPosition.y");
    EXPECT_TRUE(y.linear);
    // The curve climbs from 0 to 1 at 0.5 s and falls back to 0 at 1 s, so 0.25 lies halfway up
    // and gives 0.5. The times -1 and 7 lie outside the keys and must give the first and last
    // value, because sample() does not wrap; looping is the job of clipTime().
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {1, 0}, {7, 0}};
    for (auto [time, want] : cases) EXPECT_FLOAT_EQ(y.sample(time).get<float>(), want) << "at " << time;
}

TEST_F(ClipTest, TextsStepAndWholeNumbersRound) {
    auto clip = eng::AnimationAssets::clip("test_bob");
    const auto& label = curve(*clip, "label");
    EXPECT_FALSE(label.linear) << "texts cannot blend";
    // A stepping curve keeps a key's value until the next key's exact time: 0.49 still reads "up",
    // and 0.5 already reads "down".
    EXPECT_EQ(label.sample(0.49f), "up");
    EXPECT_EQ(label.sample(0.5f), "down");
    const auto& count = curve(*clip, "count");
    EXPECT_TRUE(count.integral);
    EXPECT_EQ(count.sample(0.26f), 3) << "2.6 blends to the whole number 3";
    // Checked apart from the value, because a JSON 3.0 also compares equal to 3 and would hide a
    // float written to a whole-number field.
    EXPECT_TRUE(count.sample(0.26f).is_number_integer());
}

TEST_F(ClipTest, LoopingClipsWrapAndOthersHoldTheirEnd) {
    auto bob = eng::AnimationAssets::clip("test_bob");
    auto jump = eng::AnimationAssets::clip("test_jump");
    // Two full passes of the 1 s loop drop out of 2.25, which leaves 0.25.
    EXPECT_FLOAT_EQ(bob->clipTime(2.25), 0.25f);
    // The exact end of a loop already counts as the start of the next pass, so 1.0 gives 0 and not
    // 1.
    EXPECT_FLOAT_EQ(bob->clipTime(1.0), 0.0f);
    // The jump clip lasts 0.5 s and does not loop: later times stay at 0.5, and times before the
    // start are raised to 0.
    EXPECT_FLOAT_EQ(jump->clipTime(2.25), 0.5f);
    EXPECT_FLOAT_EQ(jump->clipTime(-1), 0.0f);
    const auto& scale = curve(*jump, "localScale");
    // A curve with several channels samples to a JSON array holding one number for each channel.
    EXPECT_EQ(scale.sample(0.25f), json::array({1.5, 2.0}));
}

TEST_F(ClipTest, CurvesWriteTransformsFieldsChannelsActiveFlagsAndEnabledFlags) {
    // The starting values 0.2 for red and 2 for z are there to be left alone: a curve on tint.a or
    // localPosition.x that overwrote the whole value would change them. Lamp sits under Slider
    // because two curves of test_slide address a child of that name.
    t.openScene("Player", R"({"objects": [
      {"name": "Bob", "components": [{"type": "AnimProbe", "tint": [0.2, 0.4, 0.6, 1]},
                                      {"type": "Animation", "clip": "test_bob"}]},
      {"name": "Slider", "position": [0, 5, 2], "components": [{"type": "Animation", "clip": "test_slide"}],
       "children": [{"name": "Lamp", "components": [{"type": "AnimProbe"}]}]}
    ]})");
    t.seconds(0.3);  // 18 frames; the players began at scene load, so 0.3 s in
    auto* bob = t.world().find("Bob");
    auto* probe = bob->getComponent<AnimProbe>();
    // 0.3 s is 0.6 of the way to the key at 0.5 s, where the height is 1.
    EXPECT_NEAR(bob->transform().localPosition().y, 0.6, 1e-4);
    EXPECT_EQ(probe->label, "up");
    EXPECT_NEAR(probe->tint.a, 0.7, 1e-4);
    EXPECT_FLOAT_EQ(probe->tint.r, 0.2f) << "a channel curve leaves the other channels alone";

    auto* slider = t.world().find("Slider");
    // The slide covers 10 units in 0.5 s, so it has reached 6 after 0.3 s.
    EXPECT_NEAR(slider->transform().localPosition().x, 6, 1e-3);
    EXPECT_EQ(slider->transform().localPosition().z, 2) << "a channel curve keeps the other coordinates";
    {
        auto* lamp = slider->findChild("Lamp");
        // The reading at 0.3 s falls between the two switches, at 0.25 s and 0.4 s, so the lamp
        // must be active while its probe is still enabled.
        EXPECT_TRUE(lamp->activeSelf()) << "switched on at 0.25 s";
        EXPECT_TRUE(lamp->getComponent<AnimProbe>()->enabled());
        // This brings the total to 0.45 s, just past the switch at 0.4 s and still before the clip
        // ends at 0.5 s.
        t.seconds(0.15);
        EXPECT_FALSE(lamp->getComponent<AnimProbe>()->enabled()) << "switched off at 0.4 s";
    }
}

TEST_F(ClipTest, EventsFireOncePerPassOfALoopAndAtTheEndOfAOnceClip) {
    t.openScene("Events", R"({"objects": [
      {"name": "Loop", "components": [{"type": "AnimProbe"}, {"type": "Animation", "clip": "test_bob"}]},
      {"name": "Once", "components": [{"type": "AnimProbe"}, {"type": "Animation", "clip": "test_jump"}]}
    ]})");
    // Long enough for two full passes of the 1 s loop and half of a third, which gives three
    // pings. The once clip ended at 0.5 s, so the other 2 s would show a repeated end event.
    t.seconds(2.5);
    EXPECT_EQ(t.world().find("Loop")->getComponent<AnimProbe>()->pings, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(t.world().find("Once")->getComponent<AnimProbe>()->pings, (std::vector<int>{99}));
}

TEST_F(ClipTest, AClipPlayerThatRanToItsEndPlaysAgainWhenRewound) {
    // With playAutomatically off nothing moves until play() is called, so the test controls when
    // the clip starts.
    t.openScene("Car", R"({"objects": [{"name": "Car", "components": [{"type": "Animation", "clips": ["test_slide"],
        "playAutomatically": false}], "children": [{"name": "Lamp", "components": [{"type": "AnimProbe"}]}]}]})");
    auto* car = t.world().find("Car");
    auto* anim = car->getComponent<eng::Animation>();
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->play("test_slide"));
    // Twice the clip's length, so the player has stopped by itself. The object keeps the end pose,
    // x = 10, and does not jump back.
    t.seconds(1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(car->transform().localPosition().x, 10);

    // The effect of rewind() depends on how the player came to rest. After a natural end it plays
    // again, while playing it jumps back and goes on, and after stop() it stays stopped. The three
    // parts of this test cover these in turn.
    anim->rewind("test_slide");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FLOAT_EQ(car->transform().localPosition().x, 0) << "rewinding shows the start at once";
    t.seconds(0.25);
    EXPECT_NEAR(car->transform().localPosition().x, 5, 0.01);

    anim->rewind();  // while playing: back to the start, still playing
    t.frames(1);
    // One frame is 1/60 s, and at 20 units a second that moves the car by 10/30, about 0.33.
    EXPECT_NEAR(car->transform().localPosition().x, 10.0 / 30, 0.01);

    anim->stop();
    anim->rewind("test_slide");
    t.frames(10);
    EXPECT_FALSE(anim->isPlaying()) << "a stopped clip stays stopped when rewound";
}

TEST_F(ClipTest, TheClipPlayerStandsStillAtClockScaleZero) {
    t.openScene("Still", R"({"objects": [{"name": "Car", "components": [{"type": "Animation", "clip": "test_slide"}],
        "children": [{"name": "Lamp"}]}]})");
    // Lets the car leave its start before time stops, so that standing still at x can be told
    // apart from never having begun.
    t.frames(3);
    t.clock().setScale(0);
    const float x = t.world().find("Car")->transform().localPosition().x;
    t.seconds(0.5);
    // Exact equality is right here: at scale 0 no time is added, so there is no rounding to allow
    // for.
    EXPECT_EQ(t.world().find("Car")->transform().localPosition().x, x);
}

TEST_F(ClipTest, PlayingAnUnknownClipIsLoggedAndChangesNothing) {
    t.openScene("Unknown", R"({"objects": [{"name": "Car", "components": [{"type": "Animation"}]}]})");
    auto* anim = t.world().find("Car")->getComponent<eng::Animation>();
    // The component has no clips at all, so play() must return false and leave the player idle.
    EXPECT_FALSE(anim->play("Car_move"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(eng::Log::contains("Animation on \"Car\" has no clip \"Car_move\""));
}

TEST_F(ClipTest, AMissingChildIsLoggedOnceAndTheOtherCurvesStillPlay) {
    t.openScene("NoLamp",
                R"({"objects": [{"name": "Car", "components": [{"type": "Animation", "clip": "test_slide"}]}]})");
    t.seconds(0.25);
    // The clip ran for about 15 frames, so a message written on each frame would give a far higher
    // count than 2.
    EXPECT_EQ(eng::Log::count("no child \"Lamp\" under \"Car\""), 2) << "once for each of the two Lamp curves";
    EXPECT_GT(t.world().find("Car")->transform().localPosition().x, 4);
    // Starting the clip again must not repeat the messages, which is why the count below is still
    // 2.
    t.world().find("Car")->getComponent<eng::Animation>()->play();
    EXPECT_EQ(eng::Log::count("no child \"Lamp\" under \"Car\""), 2);
}

// ---- checks when files are read ----

struct BadFile {
    // Labels the case in the failure output, since one loop runs them all.
    const char* what;
    // Must be well-formed JSON. The text goes through json::parse first, and the loop catches only
    // AnimationAssetError, so any other exception would end the test before the remaining cases
    // run.
    const char* doc;
    const char* message;  ///< a part of the error
};

TEST_F(ClipTest, BrokenClipsAreRefusedWithTheirPlace) {
    // Each document breaks one rule, and the expected text pins the place as well as the reason.
    // For keys at 0.5 and then 0.2 the error must name keys[1], the key that steps back in time,
    // and not keys[0].
    const BadFile cases[] = {
        {"unknown key", R"({"curvs": []})", "clip.json: curvs: unknown key"},
        {"no such component", R"({"curves": [{"component": "Sprite", "field": "x", "keys": [[0, 1]]}]})",
         "curves[0].component: no component type \"Sprite\""},
        {"no such field", R"({"curves": [{"component": "AnimProbe", "field": "levl", "keys": [[0, 1]]}]})",
         "curves[0].field: AnimProbe has no field \"levl\""},
        {"no such channel", R"({"curves": [{"component": "AnimProbe", "field": "tint.q", "keys": [[0, 1]]}]})",
         "has no channel \"q\""},
        {"value of the wrong type",
         R"({"curves": [{"component": "AnimProbe", "field": "level", "keys": [[0, "hi"]]}]})",
         "curves[0].keys[0]: AnimProbe.level: expected a number"},
        {"keys out of order",
         R"({"curves": [{"component": "AnimProbe", "field": "level", "keys": [[0.5, 1], [0.2, 2]]}]})",
         "curves[0].keys[1]: keys must be in time order"},
        {"texts cannot blend",
         R"({"curves": [{"component": "AnimProbe", "field": "label", "interpolation": "linear", "keys": [[0, "a"]]}]})",
         "curves[0].interpolation: \"linear\" needs numbers"},
        {"no keys", R"({"curves": [{"component": "AnimProbe", "field": "level", "keys": []}]})",
         "curves[0].keys: a curve needs at least one key"},
        {"transform field", R"({"curves": [{"component": "Transform", "field": "position", "keys": [[0, [1, 2]]]}]})",
         "Transform curves key localPosition, localScale or localEuler"},
        {"active is a flag", R"({"curves": [{"component": "GameObject", "field": "active", "keys": [[0, 1]]}]})",
         "curves[0].keys[0]: expected true or false"},
        {"length too short",
         R"({"length": 0.5, "curves": [{"component": "AnimProbe", "field": "level", "keys": [[0, 0], [1, 1]]}]})",
         "length: a key or event at 1"},
        {"event without an operation", R"({"events": [{"time": 0, "method": "Explode"}]})",
         "events[0].method: no component type has an operation \"Explode\""},
        {"event argument", R"({"events": [{"time": 0, "method": "Ping", "argument": "loud"}]})",
         "events[0].argument: no operation \"Ping\" takes the text"},
        {"a loop needs a length", R"({"loop": true})", "loop: a looping clip needs a length above 0"},
    };
    for (const BadFile& c : cases) {
        try {
            eng::AnimationClip::parse(json::parse(c.doc), "bad", "anim/bad.clip.json");
            // Reached only if parse() returned without throwing. The failure is not fatal, so the
            // remaining cases are still tried.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const eng::AnimationAssetError& e) {
            // Looks for a part of the text, so the wording around it may change. The next check
            // makes sure the file is named too.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("anim/bad.clip.json"), std::string::npos) << c.what;
        }
    }
}

TEST_F(ClipTest, BrokenControllersAreRefusedWithTheirPlace) {
    const char* state = R"("states": [{"name": "A"}, {"name": "B"}])";
    // Wraps the two varying parts in an otherwise valid controller with states A and B, so that
    // the error can only come from the part under test. Both arguments are pasted in as raw JSON
    // members, and either may be left empty.
    auto doc = [&](const std::string& params, const std::string& transitions) {
        return R"({"parameters": {)" + params + R"(}, "layers": [{)" + state + R"(, "transitions": [)" + transitions +
               "]}]}";
    };
    // One parameter for each of three types, so a case can pair a type with a mode that does not
    // suit it, such as Greater on the bool "On".
    const std::string flag = R"("On": {"type": "bool"}, "Go": {"type": "trigger"}, "Speed": {"type": "float"})";
    // The documents are held as std::string because doc() returns temporaries; a const char* into
    // one would dangle. The last three cases spell out the whole document, as they break the
    // layers and states that doc() keeps valid.
    const std::pair<std::string, const char*> cases[] = {
        {doc(flag, R"({"from": "A", "to": "B", "conditions": [{"parameter": "Of", "mode": "If"}]})"),
         "transitions[0].conditions[0].parameter: no parameter \"Of\""},
        {doc(flag,
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "On", "mode": "Greater", "threshold": 1}]})"),
         "conditions[0].mode: a bool is tested with If or IfNot"},
        {doc(flag,
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "Equals", "threshold": 1}]})"),
         "Equals and NotEqual are for ints"},
        {doc(flag, R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "IfNot"}]})"),
         "a trigger is tested with If only"},
        {doc(flag, R"({"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "Less"}]})"),
         "\"threshold\" is missing"},
        {doc(flag, R"({"from": "A", "to": "C", "hasExitTime": true})"), "transitions[0].to: no state \"C\""},
        {doc(flag, R"({"from": "A", "to": "B"})"), "a transition needs conditions or an exit time"},
        {doc(R"("On": {"type": "bool", "default": 1})", ""), "parameters.On.default: does not fit a bool"},
        {doc(R"("On": {"type": "boolean"})", ""), "expected bool, float, int or trigger"},
        {R"({"layers": []})", "layers: expected exactly one layer, got 0"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "nope"}]}]})",
         "layers[0].states[0].clip: no animation clip \"nope\""},
        {R"({"layers": [{"states": [{"name": "A"}], "defaultState": "Z"}]})", "defaultState: no state \"Z\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            eng::AnimatorController::parse(json::parse(text), "bad", "anim/bad.controller.json");
            ADD_FAILURE() << message << ": accepted";
        } catch (const eng::AnimationAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("anim/bad.controller.json"), std::string::npos);
        }
    }
}

TEST_F(ClipTest, TheGamesOwnAnimationFilesLoad) {
    // Reading a clip checks its curves against the registered component types. Checking these two
    // first gives a plain reason in place of an error for each clip that uses them.
    for (const char* needed : {"SpriteRenderer", "Image"})
        ASSERT_NE(eng::ComponentRegistry::instance().find(needed), nullptr) << needed << " is not registered";
    const std::string own = std::string(WH_DEFAULT_ASSETS_DIR) + "/anim/";
    int files = 0;
    for (const std::string& name : eng::AnimationAssets::controllerNames()) {
        // Names without a file in the game's own folder are skipped and not counted.
        if (!std::filesystem::exists(own + name + ".controller.json")) continue;
        EXPECT_NO_THROW(eng::AnimationAssets::controller(name)) << name;
        ++files;
    }
    for (const std::string& name : eng::AnimationAssets::clipNames()) {
        if (!std::filesystem::exists(own + name + ".clip.json")) continue;
        EXPECT_NO_THROW(eng::AnimationAssets::clip(name)) << name;
        ++files;
    }
    // Without this the test would pass silently if the folder were empty or the path wrong.
    EXPECT_GT(files, 0);
}

}  // namespace

namespace {

// Curves of numbers are written straight into floats; what they write must be what the
// general path (a JSON value through the field's reader) writes, channel by channel.
TEST_F(ClipTest, CurvesOfNumbersWriteWhatTheGeneralPathWrites) {
    // Twins with equal starting values: Fast takes the direct path where the curve allows it, and
    // Slow takes the JSON path. The z values 3 and 4 show whether a curve on other channels
    // disturbs them.
    t.openScene("Typed", R"({"objects": [
      {"name": "Fast", "position": [1, 2, 3], "scale": [1, 1, 4], "components": [{"type": "AnimProbe", "tint": [0.2, 0.4, 0.6, 1]}]},
      {"name": "Slow", "position": [1, 2, 3], "scale": [1, 1, 4], "components": [{"type": "AnimProbe", "tint": [0.2, 0.4, 0.6, 1]}]}
    ]})");
    eng::SceneObject& fast = *t.world().find("Fast");
    eng::SceneObject& slow = *t.world().find("Slow");
    struct Case {
        const char* clip;
        const char* field;
        // Whether the bound target is expected to accept plain floats. Checked on its own, because
        // a curve that quietly fell back to the general path would still write the right values.
        bool numbers;
    } cases[] = {
        {"test_bob", "localPosition.y", true}, {"test_bob", "tint.a", true},
        {"test_jump", "localScale", true},     {"test_slide", "localPosition.x", true},
        {"test_bob", "count", false},  // whole numbers round: general path
        {"test_bob", "label", false},
    };
    // Gathers the fields the curves may touch into one JSON array, so a single loop can compare
    // numbers and text by position.
    auto state = [](eng::SceneObject& o) {
        const auto* p = o.getComponent<AnimProbe>();
        const eng::Transform& tr = o.transform();
        return json::array({tr.localPosition().x, tr.localPosition().y, tr.localPosition().z, tr.localScale().x,
                            tr.localScale().y, tr.localScale().z, p->tint.r, p->tint.g, p->tint.b, p->tint.a, p->count,
                            p->label});
    };
    for (const Case& c : cases) {
        auto clip = eng::AnimationAssets::clip(c.clip);
        const eng::AnimationCurve& k = curve(*clip, c.field);
        std::string why;
        auto typed = eng::CurveTarget::bind(fast, k, why);
        auto general = eng::CurveTarget::bind(slow, k, why);
        ASSERT_TRUE(typed && general) << why;
        EXPECT_EQ(typed->takesNumbers(), c.numbers) << c.field;
        // Covers the start, points between keys and 5.0, which lies past the last key. These are
        // raw curve times and are not wrapped.
        for (float time : {0.0f, 0.13f, 0.25f, 0.4f, 0.9f, 5.0f}) {
            if (typed->takesNumbers()) {
                // Four slots are enough for a colour's channels; a scale such as [1.5, 2.0] fills
                // two.
                std::array<float, 4> v{};
                k.sampleNumbers(time, v);
                typed->writeNumbers(v);
            } else {
                typed->write(k.sample(time));
            }
            general->write(k.sample(time));
            // The whole state is compared and not just the curve's own field, so a stray write to
            // another channel also shows. The twins are not reset between cases, so both must have
            // received the same writes so far.
            const json a = state(fast), b = state(slow);
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i].is_number())
                    EXPECT_NEAR(a[i].get<double>(), b[i].get<double>(), 1e-6) << c.field << " at " << time << " #" << i;
                else
                    EXPECT_EQ(a[i], b[i]) << c.field << " at " << time;
        }
    }
}

}  // namespace
