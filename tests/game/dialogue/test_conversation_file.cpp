// Conversations written once, as a writer keeps them (assets/dialogue/SCENE.md and the
// speakers table), turned into the dialogue records at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/dialogue/ConversationFile.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using game::ConversationFile;
using game::Dialogue;

// Reads a whole file as text. A file that cannot be opened gives an empty string and no error of
// its own.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The reference points into the component, so it holds only while the scene and its object live.
// The path must name an object with a conversation holder; nothing is checked here.
const Dialogue& dialogueOf(test::TestEngine& t, const std::string& object) {
    return t.world().findPath(object)->getComponent<game::NPC_for_test_Dialogue>()->dialogue;
}

// Puts two holders per conversation into one scene, "File X" referring to the conversation file
// and "Record X" with the same conversation written out as JSON, then compares what the loader
// made of each.
TEST(ConversationFile, TheProloguesConversationsGiveTheRecordsTheSceneOnceWroteOut) {
    test::TestEngine t;
    const eng::json records =
        eng::json::parse(readText(fs::path(WH_TESTS_DIR) / "game/dialogue/Story0-1_records.json"));
    std::string objects;
    for (auto it = records.begin(); it != records.end(); ++it) {
        // The records file may carry a note under this key; it is no conversation, and the
        // comparing loop below has to skip it too.
        if (it.key() == "comment") continue;
        const std::string id = std::to_string(objects.size());
        // The dialogue text goes in as raw JSON, so the caller passes either a reference already
        // in quotes or a complete object.
        const auto holder = [&](const std::string& name, const std::string& dialogue) {
            return R"({"name": ")" + name + R"(", "components": [{"type": "NPC_for_test_Dialogue", "dialogue": )" +
                   dialogue + "}]}";
        };
        objects += (objects.empty() ? "" : ",") + holder("File " + it.key(), "\"Story0-1#" + it.key() + "\"") + "," +
                   holder("Record " + it.key(), it.value().dump());
    }
    t.openScene("Probe", R"({"objects": [)" + objects + "]}");
    int compared = 0;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it.key() == "comment") continue;
        SCOPED_TRACE(it.key());
        const Dialogue& fromFile = dialogueOf(t, "File " + it.key());
        const Dialogue& written = dialogueOf(t, "Record " + it.key());
        // Two empty conversations would compare equal, so an empty one has to stop the test first.
        ASSERT_FALSE(fromFile.sentences.empty());
        // Compared in written form, because the bubble entries are held by pointer and differ
        // between two holders even when their content is the same.
        EXPECT_EQ(eng::FieldTraits<Dialogue>::write(fromFile), eng::FieldTraits<Dialogue>::write(written));
        // Every sentence has a bubble of its own, so the bubble pops on every sentence.
        std::set<const void*> windows;
        // A set of addresses, not of contents: two sentences sharing one entry would make it
        // smaller than the number of sentences.
        for (const auto& w : fromFile.dialogueWindows) windows.insert(w.get());
        EXPECT_EQ(windows.size(), fromFile.sentences.size());
        ++compared;
    }
    // Without this count, a records file holding nothing but the note would pass with no
    // comparison made.
    EXPECT_EQ(compared, 6) << "the five events with a conversation and the monologue";
}

// A context for reading outside a scene file: sprites are found, objects are not.
class NoObjects : public eng::LoadContext {
public:
    eng::SceneObject* resolveObject(const std::string&) const override { return nullptr; }
    const std::string& fileName() const override { return name_; }

private:
    std::string name_ = "test";
};

// Reads conversations from a fresh temporary folder instead of the real assets. SetUp writes a
// valid speakers table; each test then writes Yard.md, or a damaged table, and asks problem() for
// the resulting message.
class BrokenConversation : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(test::freshTempDir("conversations"));
        fs::create_directories(dir_ / "dialogue");
        speakers(R"({"player": "푸실", "speakers": {
            "푸실": {"portrait": "child_portrait", "bubble": ["푸실0", "푸실0"]},
            "할머니": {"portrait": "portrait_할머니", "bubble": ["할머니0", "할머니1"]}}})");
    }
    // Replaces the whole table. The stream is a temporary, so it is closed, and the text is on
    // disk, by the end of the statement.
    void speakers(const std::string& json) { std::ofstream(dir_ / "dialogue/speakers.json") << json; }
    void scene(const std::string& md) { std::ofstream(dir_ / "dialogue/Yard.md") << md; }
    // The message of reading `reference`, or "" when it reads.
    std::string problem(const std::string& reference, Dialogue* out = nullptr) {
        // Takes the result when the caller passed no record, as the tests that only want the
        // message do.
        Dialogue d;
        NoObjects ctx;
        // Only a FieldError counts as a reported mistake; another kind of exception passes through
        // and fails the test.
        try {
            ConversationFile::read(out ? *out : d, reference, dir_.string(), ctx);
        } catch (const eng::FieldError& e) {
            return e.what();
        }
        return "";
    }
    std::string file() const { return (dir_ / "dialogue/Yard.md").string(); }
    test::TestEngine t;
    fs::path dir_;
};

TEST_F(BrokenConversation, AMistakeNamesItsFileAndLine) {
    struct Case {
        const char* md;
        const char* reference;
        const char* expected;  // after the file name
    };
    const Case cases[] = {
        {"# Yard\n## Event 0\n```\n할머니: 안녕\n할미니: 어서 오렴\n```\n", "Yard#Event 0",
         ":5: no speaker \"할미니\""},
        {"## Event 0\n```\n할머니 안녕\n```\n", "Yard#Event 0", ":3: expected \"speaker: text\""},
        {"## Event 0\n```\n할머니:   \n```\n", "Yard#Event 0", ":3: \"할머니\" says nothing"},
        {"## Event 0\n```\n할머니: 안녕\n", "Yard#Event 0", ":2: the conversation is not closed"},
        {"## Event 0\n```\n```\n", "Yard#Event 0", ":2: the conversation has no lines"},
        {"## Event 0\n```\n할머니: 안녕\n```\n```\n푸실: 네\n```\n", "Yard#Event 0",
         ":5: a second conversation under \"Event 0\""},
        {"```\n할머니: 안녕\n```\n", "Yard#Event 0", ":1: a conversation needs a heading"},
        {"## Event 0 — 마당\n```\n할머니: 안녕\n```\n", "Yard#Event 1",
         " has no conversation under a heading \"Event 1\" (it has \"Event 0\")"},
        {"## Event 0\n```할머니 엄마\n할머니: 안녕\n```\n", "Yard#Event 0", ":2: no speaker \"엄마\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.md);
        scene(c.md);
        // Compares only as many bytes as expected, so the message must begin with the file, line
        // and reason but may go on after them.
        EXPECT_EQ(problem(c.reference).substr(0, file().size() + std::string(c.expected).size()), file() + c.expected);
    }
}

// The conversation stays correct throughout; first the reference is wrong, then the table.
TEST_F(BrokenConversation, ABadReferenceOrSpeakersTableIsNamed) {
    scene("## Event 0\n```\n할머니: 안녕\n```\n");
    EXPECT_NE(problem("Yard").find("expected a conversation as \"SCENE#HEADING\""), std::string::npos);
    EXPECT_NE(problem("Garden#Event 0").find("no conversation file " + (dir_ / "dialogue/Garden.md").string()),
              std::string::npos);
    speakers(R"({"player": "푸실", "speakers": {"할머니": {"portrait": "portrait_할머니", "bubble": ["할머니0"]}}})");
    EXPECT_NE(problem("Yard#Event 0").find("speakers.json: speaker \"할머니\" needs"), std::string::npos);
    // The table is well formed here, but its portrait does not exist. That is reported at the line
    // of the conversation where the speaker talks, not in the table.
    speakers(
        R"({"player": "푸실", "speakers": {"할머니": {"portrait": "portrait_할멈", "bubble": ["할머니0", "할머니1"]}}})");
    EXPECT_NE(problem("Yard#Event 0").find(file() + ":3: no sprite named portrait_할멈"), std::string::npos);
    // 1e400 is correct JSON grammar but exceeds the largest double, about 1.8e308; the message
    // must give the path to the value.
    speakers(R"({"player": "푸실", "speakers": {"할머니": {"portrait": 1e400}}})");
    EXPECT_NE(
        problem("Yard#Event 0")
            .find("speakers.json: not valid JSON: at speakers.할머니.portrait: a number beyond the range of a double"),
        std::string::npos)
        << problem("Yard#Event 0");
}

// Names after the opening fence choose the two starting portraits in that order. Without them, the
// monologue starts with its one speaker and an empty second place. Its heading is found as
// "Alone", without the part after the dash.
TEST_F(BrokenConversation, TheFenceCanNameTheOpeningPortraits) {
    scene("## Talk\n```할머니 푸실\n할머니: 안녕\n푸실: 네\n```\n## Alone — 혼잣말\n```\n푸실: 음…\n```\n");
    Dialogue talk, alone;
    ASSERT_EQ(problem("Yard#Talk", &talk), "");
    ASSERT_EQ(talk.InitImages.size(), 2u);
    EXPECT_EQ(talk.InitImages[0]->name, "portrait_할머니");
    EXPECT_EQ(talk.InitImages[1]->name, "child_portrait");
    ASSERT_EQ(problem("Yard#Alone", &alone), "");
    // The list keeps two places even for one speaker; the second is null rather than left out.
    ASSERT_EQ(alone.InitImages.size(), 2u);
    EXPECT_EQ(alone.InitImages[0]->name, "child_portrait");
    EXPECT_FALSE(alone.InitImages[1]) << "a monologue has nobody opposite";
}

// A bad reference stops the whole scene from loading, and the log must lead from the scene file
// through the object and field to the missing heading.
TEST(ConversationFile, ASceneFileWithABrokenConversationIsNotLoaded) {
    test::TestEngine t;
    // Empties the log first, so messages from earlier work cannot satisfy the checks below.
    eng::Log::clear();
    t.addScene("Broken", R"({"objects": [{"name": "Talker", "components": [
        {"type": "NPC_for_test_Dialogue", "dialogue": "Story0-1#Event 9"}]}]})");
    EXPECT_FALSE(t.engine().scenes().loadNow("Broken"));
    EXPECT_TRUE(eng::Log::contains("Broken.json: Talker > NPC_for_test_Dialogue.dialogue"));
    EXPECT_TRUE(eng::Log::contains("has no conversation under a heading \"Event 9\""));
}

}  // namespace
