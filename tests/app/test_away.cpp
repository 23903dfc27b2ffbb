// The game away from the front (focus lost, minimised, in the background): nothing moves,
// the sound holds, the store is on disk; back in front the game goes on exactly as if it had
// never been away: a fade, a countdown and a sentence being typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;

// Everything a player could see change: every object with its components' fields, the
// clock, the store and the sounds so far.
json snapshot(eng::Engine& e) {
    json objects = json::array();
    e.world().visitAll([&](eng::SceneObject& o) {
        json one = {{"name", o.name()}, {"active", o.activeSelf()}, {"at", eng::toString(o.transform().position())}};
        for (auto& c : o.components()) {
            json fields = {{"enabled", c->enabled()}};
            if (c->type())
                for (const eng::FieldBinding& f : c->type()->fields)
                    if (!f.isStatic) fields[f.name] = f.write(static_cast<const void*>(c.get()));
            one[c->type() ? c->type()->name : "?"] = fields;
        }
        objects.push_back(one);
        return true;
    });
    json sounds = json::array();
    for (const eng::SoundEvent& s : e.module<eng::AudioModule>()->recorder().events())
        sounds.push_back({eng::AudioRecorder::kindName(s.kind), s.clip, s.gameTime});
    return {{"scene", e.scenes().activeSceneName()}, {"objects", objects},
            {"gameTime", e.clock().gameTime()},      {"realTime", e.clock().realTime()},
            {"frames", e.clock().frameCount()},      {"scale", e.clock().scale()},
            {"store", json(e.store().values())},     {"sounds", sounds}};
}

struct Moment {
    const char* what;
    const char* scene;
    const char* reach;  ///< script lines that bring the game to the moment
    const char* check;  ///< a script line that holds only at that moment
};

// Plays `reach` in `scene`; then, when `awayFrames` > 0, the game goes away for that many
// frames (the snapshot must not change) and comes back; then 90 more frames.
json play(const Moment& m, int awayFrames, bool* soundHeld = nullptr) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    EXPECT_TRUE(t.engine().scenes().loadNow(m.scene));
    app::ScriptRunner runner(t.engine(), [&t] { t.frames(1); });
    auto run = [&](const std::string& text) {
        app::ScriptResult r = runner.parse("away.wh", text);
        if (r.exitCode == 0) r = runner.run();
        EXPECT_EQ(r.exitCode, 0) << m.what << ": " << r.message;
    };
    run(std::string(m.reach) + "\n" + m.check + "\n");
    if (awayFrames > 0) {
        const json before = snapshot(t.engine());
        run("focus-lost\nframes " + std::to_string(awayFrames));
        EXPECT_EQ(snapshot(t.engine()), before) << m.what << ": something moved while the game was away";
        if (soundHeld) *soundHeld = t.engine().module<eng::AudioModule>()->held();
        run(std::string(m.check) + "\nfocus-gained");
    }
    run("frames 90");
    return snapshot(t.engine());
}

TEST(Away, AFadeACountdownAndATypedSentenceResumeWhereTheyStood) {
    const Moment moments[] = {
        {"the scene's fade from black", "Story0-1", "until-field Fade Image enabled true 3\nframes 30",
         "expect-field Fade Image enabled true"},
        {"the mini-game's countdown", "Chapter1-2",
         "tap-object TitleCard\nuntil-field TitleCard GameIntroCtrl isCount true 2\nframes 50",
         "expect-field TitleCard GameIntroCtrl isCount true"},
        {"a sentence being typed", "Story0-1",
         "until-field DialogueManager DialogueManager isSentenceOutput true 30\nframes 6",
         "expect-field DialogueManager DialogueManager isSentenceOutput true"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        bool held = false;
        const json away = play(m, 240, &held);
        EXPECT_TRUE(held) << "the sound holds while the game is away";
        const json stayed = play(m, 0);
        EXPECT_EQ(away, stayed) << "back in front, the game goes on as if it had stayed";
    }
}

TEST(Away, GoingAwayWritesTheStoreAtOnceAndALiftedFingerLetsGo) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    t.engine().store().set("GAME_CHAPTER", 4);
    t.engine().input().press({100, 100});
    t.frames(1);
    ASSERT_TRUE(t.engine().input().mouseButton(0));
    t.engine().setInFront(false, "test");
    std::ifstream in(std::filesystem::path(t.dataDir()) / "settings.json");
    const json onDisk = json::parse(in, nullptr, false);
    EXPECT_EQ(onDisk.value("GAME_CHAPTER", 0), 4) << "the store is written as the game goes away";
    t.frames(3);
    EXPECT_TRUE(eng::Log::contains("paused: the game is not in front (test)"));
    t.engine().setInFront(true, "test");
    t.frames(1);
    EXPECT_FALSE(t.engine().input().mouseButton(0)) << "the finger's release was not seen: it is lifted";
    EXPECT_TRUE(t.engine().input().mouseButtonUp(0));
}

}  // namespace
