// The settings store keeps the player's progress safe: atomic writes, missing and
// corrupt files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& p) {
    std::ifstream in(p);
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
        s.remove("GONE");
        EXPECT_TRUE(s.has("STORY_STAGE"));
        EXPECT_TRUE(s.flush());
    }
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
        std::ofstream(dir + "/settings.json") << c.content;
        eng::Log::clear();
        eng::SettingsStore s(dir);
        EXPECT_TRUE(s.values().empty());
        ASSERT_FALSE(s.setAsidePath().empty());
        EXPECT_EQ(readAll(s.setAsidePath()), c.content) << "the player's file is kept as it was";
        EXPECT_TRUE(eng::Log::contains("is corrupt"));
        s.set("GAME_CHAPTER", 1);
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(readAll(s.setAsidePath()), c.content);
    }
}

TEST(SettingsStore, ACorruptFileWithNoNameLeftToKeepItUnderIsNotOverwritten) {
    const std::string dir = test::freshTempDir("corrupt-full");
    for (int n = 1; n <= eng::SettingsStore::kMaxSetAside; ++n)
        std::ofstream(dir + "/settings.json.corrupt-" + std::to_string(n)) << "older";
    std::ofstream(dir + "/settings.json") << "{\"GAME_CHAPTER\": 3,";
    eng::Log::clear();
    {
        eng::SettingsStore s(dir);
        EXPECT_TRUE(s.values().empty());
        EXPECT_TRUE(eng::Log::contains("will not be overwritten"));
        s.set("GAME_CHAPTER", 1);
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
        for (int k = 0; k < 2000; ++k) j["KEY_" + std::to_string(k)] = version;
        ASSERT_TRUE(eng::SettingsStore::writeAtomically(path, j.dump()));
    };
    write(0);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int v = 1;; ++v) {
                nlohmann::json j;
                for (int k = 0; k < 2000; ++k) j["KEY_" + std::to_string(k)] = v;
                eng::SettingsStore::writeAtomically(path, j.dump());
            }
        }
        usleep(static_cast<useconds_t>(3000 + round * 1700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        nlohmann::json j = nlohmann::json::parse(readAll(path), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round << ": the file is torn";
        ASSERT_EQ(j.size(), 2000u);
        const int v = j["KEY_0"].get<int>();
        for (auto& [k, val] : j.items()) ASSERT_EQ(val.get<int>(), v) << "round " << round << " mixes versions";
    }
}

}  // namespace
