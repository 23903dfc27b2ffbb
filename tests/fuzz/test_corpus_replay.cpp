// The fuzzers' committed corpus (tests/fuzz/corpus/<target>/), every input that once broke
// something among them, replayed in the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"
#include "support/TestEngine.h"

namespace {
namespace fs = std::filesystem;

// Every file of the target's corpus with its content, in name order.
std::vector<std::pair<std::string, std::string>> corpus(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : fs::directory_iterator(std::string(WH_TESTS_DIR) + "/fuzz/corpus/" + target)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        out.emplace_back(e.path().filename().string(), buf.str());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void replay(const std::string& target, const std::function<std::string(std::string_view)>& run) {
    const auto inputs = corpus(target);
    ASSERT_GE(inputs.size(), 10u) << "the " << target << " corpus is missing";
    for (const auto& [name, content] : inputs) EXPECT_EQ(run(content), "") << target << "/" << name;
}

TEST(FuzzCorpus, StoreReader) {
    eng::Log::setEcho(false);  // every broken file is logged as set aside
    replay("store", [](std::string_view in) { return fuzz::storeReader(in); });
}

TEST(FuzzCorpus, ScriptParser) {
    test::TestEngine t;
    replay("script", [&](std::string_view in) { return fuzz::scriptParser(t.engine(), in); });
}

TEST(FuzzCorpus, SceneReader) {
    test::TestEngine t;
    replay("scene", [&](std::string_view in) { return fuzz::sceneReader(t.engine(), in); });
}

}  // namespace
