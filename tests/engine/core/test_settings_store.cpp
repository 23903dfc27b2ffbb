// The settings store keeps the player's progress safe: atomic writes, missing and
// corrupt files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Checks that the settings store round-trips whole numbers through settings.json and never damages
// what it finds on disk. Most tests plant a file, link or folder in a temporary directory, open a
// store on it, set a key, flush, and then read the raw files back through this helper or a second
// store. Two tests go through the engine instead, where the save happens at the end of a frame.
// Log texts are checked as well, so the log is cleared before the store acts.
std::string readAll(const std::string& p) {
    std::ifstream in(p);
    // A stream that failed to open is at its end at once, so a missing file reads as an empty
    // string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsStore, KeysDefaultsAndPersistence) {
    const std::string dir = test::freshTempDir("store");
    {
        eng::SettingsStore s(dir);
        EXPECT_EQ(s.get("STORY_STAGE", 1), 1) << "a missing key gives the default";
        EXPECT_FALSE(s.has("STORY_STAGE"));
        s.set("STORY_STAGE", 3);
        s.set("LIBRARY_0", 2);
        s.set("GONE", 9);
        // Removed before the flush, so the key must not show up in the reopened store.
        s.remove("GONE");
        EXPECT_TRUE(s.has("STORY_STAGE"));
        EXPECT_TRUE(s.flush());
    }
    // A second store on the same folder can know the values only from the file, which proves the
    // flush reached the disk.
    eng::SettingsStore again(dir);
    EXPECT_EQ(again.get("STORY_STAGE"), 3);
    EXPECT_EQ(again.get("LIBRARY_0"), 2);
    EXPECT_FALSE(again.has("GONE"));
    again.removeAll();
    again.flush();
    EXPECT_TRUE(eng::SettingsStore(dir).values().empty());
}

TEST(SettingsStore, TheEngineWritesAtTheEndOfAFrameThatChangedIt) {
    test::TestEngine t;
    t.openScene("Empty", R"({"objects": []})");
    t.engine().store().set("GAME_CHAPTER", 4);
    // Setting a value changes memory only; the file appears once the frame has ended.
    EXPECT_FALSE(fs::exists(t.dataDir() + "/settings.json"));
    t.frames(1);
    EXPECT_EQ(nlohmann::json::parse(readAll(t.dataDir() + "/settings.json"))["GAME_CHAPTER"], 4);
}

TEST(SettingsStore, ACorruptFileIsSetAsideNotOverwritten) {
    struct Case {
        const char* name;
        const char* content;
    };
    const Case cases[] = {
        {"not json", "{\"GAME_CHAPTER\": 3,"},
        {"not an object", "[1, 2, 3]"},
        {"not whole numbers", "{\"GAME_CHAPTER\": \"three\"}"},
        {"a fraction", "{\"GAME_CHAPTER\": 2.5}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = test::freshTempDir("corrupt");
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens it.
        std::ofstream(dir + "/settings.json") << c.content;
        eng::Log::clear();
        eng::SettingsStore s(dir);
        // One bad value rejects the whole file: the last two cases are valid JSON objects, yet
        // nothing is read from them.
        EXPECT_TRUE(s.values().empty());
        ASSERT_FALSE(s.setAsidePath().empty());
        EXPECT_EQ(readAll(s.setAsidePath()), c.content) << "the player's file is kept as it was";
        EXPECT_TRUE(eng::Log::contains("is corrupt"));
        // A save after the corrupt load must leave the set-aside copy unchanged, which the second
        // comparison checks.
        s.set("GAME_CHAPTER", 1);
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(readAll(s.setAsidePath()), c.content);
    }
}

TEST(SettingsStore, ACorruptFileWithNoNameLeftToKeepItUnderIsNotOverwritten) {
    const std::string dir = test::freshTempDir("corrupt-full");
    // The bound is inclusive: names 1 to kMaxSetAside are all taken, so the store has nowhere to
    // move the corrupt file.
    for (int n = 1; n <= eng::SettingsStore::kMaxSetAside; ++n)
        std::ofstream(dir + "/settings.json.corrupt-" + std::to_string(n)) << "older";
    std::ofstream(dir + "/settings.json") << "{\"GAME_CHAPTER\": 3,";
    eng::Log::clear();
    {
        eng::SettingsStore s(dir);
        EXPECT_TRUE(s.values().empty());
        EXPECT_TRUE(eng::Log::contains("will not be overwritten"));
        s.set("GAME_CHAPTER", 1);
        // Here true does not mean that settings.json was written: the check after the block
        // expects its old text.
        EXPECT_TRUE(s.flush());
    }
    EXPECT_EQ(readAll(dir + "/settings.json"), "{\"GAME_CHAPTER\": 3,") << "the player's file is kept as it was";
    EXPECT_EQ(readAll(dir + "/settings.json.corrupt-1"), "older");
}

TEST(SettingsStore, AWriterKilledMidWriteLeavesTheOldOrTheNewFile) {
    const std::string dir = test::freshTempDir("kill");
    const std::string path = dir + "/settings.json";
    // Every version the writer makes has all its keys equal to its version number, so a
    // torn or mixed file shows at once.
    auto write = [&](int version) {
        nlohmann::json j;
        // With 2000 keys the text is about 25 KB, so a write takes long enough to be interrupted.
        for (int k = 0; k < 2000; ++k) j["KEY_" + std::to_string(k)] = version;
        ASSERT_TRUE(eng::SettingsStore::writeAtomically(path, j.dump()));
    };
    // A complete version 0 is in place first, so a child killed before its first write still
    // leaves a readable file.
    write(0);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never returns into the test framework; only the
            // kill ends it.
            for (int v = 1;; ++v) {
                nlohmann::json j;
                for (int k = 0; k < 2000; ++k) j["KEY_" + std::to_string(k)] = v;
                eng::SettingsStore::writeAtomically(path, j.dump());
            }
        }
        // The delay grows from 3 ms in round 0 to 3000 + 11 × 1700 = 21700 µs in round 11, so the
        // kills fall at different points of a write.
        usleep(static_cast<useconds_t>(3000 + round * 1700));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone ensures that nothing writes to the path while it is
        // read, and leaves no zombie behind.
        waitpid(child, &status, 0);
        // With exceptions off, a parse error gives a discarded value, so a torn file fails the
        // assertion below along with its round number.
        nlohmann::json j = nlohmann::json::parse(readAll(path), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round << ": the file is torn";
        ASSERT_EQ(j.size(), 2000u);
        // Which version survived depends on timing, so any is accepted as long as the other keys
        // agree with it.
        const int v = j["KEY_0"].get<int>();
        for (auto& [k, val] : j.items()) ASSERT_EQ(val.get<int>(), v) << "round " << round << " mixes versions";
    }
}

// What is in the store's place may be anything: the game must start at once, read nothing
// it cannot trust, leave the thing alone and save beside it.
TEST(SettingsStore, ADamagedStoreIsLeftAloneAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        // Gets the full path of settings.json and must create the object there itself.
        std::function<void(const std::string& path)> plant;
        const char* logged;
    };
    const Case cases[] = {
        {"a FIFO (would hang at start)", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is not a regular file"},
        {"a link to /dev/zero (would grow without end)",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is not a regular file"},
        {"a file of 2 MiB",
         [](const std::string& p) {
             // The JSON is valid, so only its size can rule it out: 2 << 20 is 2097152 bytes of
             // padding, 2048 KiB against a limit of 1024 KiB.
             std::ofstream(p) << "{\"A\": 1, \"PAD\": \"" << std::string(2 << 20, 'x') << "\"}";
         },
         "is larger than 1024 KiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = test::freshTempDir("damaged");
        const std::string path = dir + "/settings.json";
        c.plant(path);
        // symlink_status looks at the link itself; status would follow it and report the type of
        // /dev/zero.
        const auto before = fs::symlink_status(path).type();
        eng::Log::clear();
        {
            eng::SettingsStore s(dir);
            EXPECT_TRUE(s.values().empty());
            EXPECT_TRUE(eng::Log::contains(c.logged)) << eng::Log::lines().back();
            s.set("GAME_CHAPTER", 2);
            EXPECT_TRUE(s.flush());
        }
        EXPECT_EQ(fs::symlink_status(path).type(), before) << "what was there is still there";
        // The save goes to a sibling name with ".unwritable" appended, since the store's own name
        // is occupied.
        EXPECT_EQ(nlohmann::json::parse(readAll(path + ".unwritable"))["GAME_CHAPTER"], 2);
    }
}

TEST(SettingsStore, APlantedLinkAtATemporaryNameIsNotFollowed) {
    const std::string dir = test::freshTempDir("link");
    // The target lies in another folder, so its text can change only if a writer goes through one
    // of the links.
    const std::string target = test::freshTempDir("link-target") + "/precious.txt";
    std::ofstream(target) << "keep me";
    // The names a writer might use for its temporary file, each a link to the target.
    for (const char* name : {"settings.json.tmp", "settings.json.tmp-000000", "settings.json.new"})
        fs::create_symlink(target, dir + "/" + name);
    {
        eng::SettingsStore s(dir);
        s.set("STORY_CHAPTER", 3);
        ASSERT_TRUE(s.flush());
        // The second save has an existing settings.json to replace, which the first did not.
        s.set("STORY_CHAPTER", 4);
        ASSERT_TRUE(s.flush());
    }
    EXPECT_EQ(readAll(target), "keep me");
    // Catches a change of mode made through a link, which would leave the text intact.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::owner_write);
    EXPECT_EQ(eng::SettingsStore(dir).get("STORY_CHAPTER"), 4);
    // Had a planted link been renamed into place, settings.json would now be a link itself.
    EXPECT_EQ(fs::symlink_status(dir + "/settings.json").type(), fs::file_type::regular);
}

TEST(SettingsStore, AFailedSaveIsLoggedOnceAndTriedAgainAtTheNextChange) {
    test::TestEngine t;
    t.openScene("Empty", R"({"objects": []})");
    auto& store = t.engine().store();
    const std::string file = store.path();
    // The folder goes away under the game (a removed card, a folder made read-only).
    fs::remove_all(t.dataDir());
    eng::Log::clear();
    store.set("GAME_CHAPTER", 1);
    // The one change leads to one failed attempt; the remaining frames must neither retry nor log.
    t.frames(60);
    EXPECT_EQ(eng::Log::count("could not save"), 1) << "not once a frame";
    store.set("GAME_CHAPTER", 2);
    t.frames(5);
    EXPECT_EQ(eng::Log::count("could not save"), 1) << "the same reason again is not logged again";
    fs::create_directories(t.dataDir());
    // The folder is back but value 2 stays unsaved, because its attempt has already failed and
    // nothing has changed since.
    t.frames(5);
    EXPECT_FALSE(fs::exists(file)) << "no retry every frame: it waits for the next change";
    store.set("GAME_CHAPTER", 3);
    t.frames(1);
    EXPECT_EQ(nlohmann::json::parse(readAll(file))["GAME_CHAPTER"], 3);
    // The first success after a failure is logged too, so the log shows that saving recovered.
    EXPECT_TRUE(eng::Log::contains("saved " + file + " again"));
}

TEST(SettingsStore, AKeyThatIsNotUtf8IsSavedNotThrown) {
    const std::string dir = test::freshTempDir("utf8");
    {
        eng::SettingsStore s(dir);
        // The byte 0xFF cannot occur in UTF-8, and nlohmann's dump throws on it by default, which
        // would keep "GOOD" from being saved as well.
        s.set("BAD\xFF", 7);
        s.set("GOOD", 1);
        EXPECT_TRUE(s.flush());
    }
    eng::SettingsStore again(dir);
    EXPECT_EQ(again.get("GOOD"), 1);
    // The replacement changes the key, so after a reload the value is found only under the new
    // spelling: EF BF BD are the UTF-8 bytes of U+FFFD.
    EXPECT_EQ(again.get("BAD\xEF\xBF\xBD"), 7) << "the bad byte becomes U+FFFD";
}

}  // namespace
