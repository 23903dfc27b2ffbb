// libFuzzer entry for one target of tests/fuzz/FuzzTargets.h, chosen when it is built
// (WH_FUZZ_TARGET: 0 the store reader, 1 the script parser, 2 the scene-file reader).
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"
#include "support/TestEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    eng::Log::setEcho(false);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
#if WH_FUZZ_TARGET == 0
    const std::string broke = fuzz::storeReader(input);
#else
    static test::TestEngine* engine = new test::TestEngine();  // one headless engine for the whole run
#if WH_FUZZ_TARGET == 1
    const std::string broke = fuzz::scriptParser(engine->engine(), input);
#else
    const std::string broke = fuzz::sceneReader(engine->engine(), input);
#endif
#endif
    if (!broke.empty()) {
        std::fprintf(stderr, "fuzz target %d: %s\n", WH_FUZZ_TARGET, broke.c_str());
        std::abort();
    }
    return 0;
}
