// A recorded session: the lines it writes for touches and keys, and its replay, which lands
// where the session did (the recording's last lines check that themselves).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "app/SessionRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TestEngine.h"

namespace {
using E = eng::Input::Event;

// The first test hands single frames of input events straight to linesFor and compares the lines
// it returns. The second goes the whole way: record() plays a script in an engine with a recorder
// installed and returns the file's text, and replay() runs that text in a new engine. Nothing but
// the text passes between the two, so whatever a replay needs has to be written in it.
TEST(SessionRecorder, OneFramesEventsBecomeTheLinesThatFeedThemAgain) {
    struct Case {
        const char* what;
        std::vector<E> events;
        bool heldBefore;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a press and a drag fold into the last point",
         {{E::Press, {10, 20}, {}}, {E::Move, {11, 20}, {}}, {E::Move, {12.25f, 20}, {}}},
         false,
         {"press 10 20", "move 12.2 20"}},
        {"a hovering mouse is left out", {{E::Move, {5, 5}, {}}, {E::Move, {6, 6}, {}}}, false, {}},
        {"a drag that comes back keeps one point away",
         {{E::Move, {30, 0}, {}}, {E::Move, {0, 0}, {}}},
         true,
         {"move 30 0", "move 0 0"}},
        {"a move to where the finger is already is no move", {{E::Move, {0, 0}, {}}}, true, {}},
        {"the pointer after a release still counts in that frame",
         {{E::Move, {40, 0}, {}}, {E::Release, {}, {}}, {E::Move, {41, 0}, {}}},
         true,
         {"move 40 0", "release", "move 41 0"}},
        {"keys by name, a blank quoted",
         {{E::KeyDown, {}, "a"}, {E::KeyUp, {}, "left shift"}},
         false,
         {"key-down a", "key-up \"left shift\""}},
    };
    for (const Case& c : cases) {
        // Each case starts afresh with the pointer at 0, 0. That is why a move to 0, 0 gives no
        // line, and why the drag out to 30, 0 and back needs its far point: its end alone would
        // look like no movement.
        bool held = c.heldBefore;
        eng::Vec2 pointer{0, 0};
        EXPECT_EQ(app::SessionRecorder::linesFor(c.events, held, pointer), c.lines) << c.what;
    }
}

// A file that can't be opened gives an empty string, which then fails the searches for expected
// lines.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays `script` from the main menu with a recorder; the recording's text.
std::string record(const std::string& script) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    // Set before SessionStart takes the store's values, so that it shows up as a start-store line.
    t.engine().store().set("LIBRARY_2", 1);
    const std::string path = t.dataDir() + "/session.wh";
    app::SessionStart start{"MainScene", 1, 60, t.engine().store().values(), "test"};
    auto recorder = std::make_unique<app::SessionRecorder>(t.engine(), path, start);
    // The engine takes over the recorder below, so a plain pointer is kept for later calls; it is
    // good only while `t` lives.
    app::SessionRecorder* r = recorder.get();
    EXPECT_TRUE(r->ok()) << r->error();
    t.engine().addModule(std::move(recorder));
    EXPECT_TRUE(t.engine().scenes().loadNow("MainScene"));
    app::ScriptRunner runner(t.engine(), [&t] { t.frames(1); });
    // Script lines reach the recorder as notes through this hook, beside the input it sees as an
    // engine module.
    runner.setNoteHook([r](const std::string& line) { r->note(line); });
    app::ScriptResult result = runner.parse("session.wh", script);
    if (result.exitCode == 0) result = runner.run();
    EXPECT_EQ(result.exitCode, 0) << result.message;
    // The file is read only after finish(), so that the closing expect lines are in it.
    r->finish();
    return readAll(path);
}

// Replays a recording the way the game's command line does: its start line and store first.
app::ScriptResult replay(const std::string& text) {
    app::ScriptOpening opening;
    // The opening is read on its own first because the seed is needed to construct the engine; the
    // full text is parsed once the scene is loaded.
    app::ScriptResult r = app::ScriptRunner::readOpening("replay.wh", text, opening);
    if (r.exitCode != 0) return r;
    test::TestEngine t({.withPresentation = true, .withPhysics = true, .seed = opening.seed.value_or(1)});
    // Emptied first, so that the replay starts with the recorded values and nothing else.
    t.engine().store().removeAll();
    for (const auto& [key, value] : opening.store) t.engine().store().set(key, value);
    EXPECT_TRUE(t.engine().scenes().loadNow(opening.scene.value_or("?")));
    app::ScriptRunner runner(t.engine(), [&t] { t.frames(1); });
    r = runner.parse("replay.wh", text);
    return r.exitCode == 0 ? runner.run() : r;
}

TEST(SessionRecorder, ARecordedSessionReplaysToTheSameSceneStoreAndSounds) {
    const std::string text = record(R"(frames 3
tap-object NewGameButton
until-active YesButton true 5
tap-object YesButton
until-scene Story0-1 20
until-field DialogueManager DialogueManager isSentenceOutput true 30
key a
press 300 900
move 340 900
move 300 900
frames 2
release
frames 1
focus-lost
frames 30
focus-gained
set-store MY_KEY 7
until-field DialogueManager DialogueManager isSentenceOutput false 30
tap 960 760
frames 20
)");
    // The strings span several lines to prove that these follow each other directly. The 30 frames
    // spent away leave no trace: focus-gained comes right after focus-lost.
    for (const char* line :
         {"start MainScene seed 1 fps 60\nstart-store LIBRARY_2 1\n", "\nkey a\n",
          "\npress 300 900\nmove 340 900\nmove 300 900\nframes 2\nrelease\nframes 1\nfocus-lost\n",
          "\nfocus-lost\nfocus-gained\nset-store MY_KEY 7\n", "\ntap 960 760\nframes 20\n", "expect-scene Story0-1\n",
          "expect-store MY_KEY 7\n", "expect-store LIBRARY_2 1\n", "expect-sound button_click 2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << "no \"" << line << "\" in\n" << text;
    // The unchanged text has to pass first; only then can the failure below be put down to the
    // edit.
    app::ScriptResult r = replay(text);
    EXPECT_EQ(r.exitCode, 0) << r.message;

    // An edit that changes the session is caught by the lines at the end.
    std::string edited = text;
    // 13 is the length of the searched text with both its line breaks. Two plain frames take the
    // tap's place, so the rest of the session still runs.
    edited.replace(edited.find("\ntap 960 760\n"), 13, "\nframes 2\n");
    r = replay(edited);
    EXPECT_EQ(r.exitCode, 1) << "one tap fewer does not come to the same place";
    EXPECT_NE(r.message.find("expected sound \"dialogue_next\""), std::string::npos) << r.message;
}

}  // namespace
