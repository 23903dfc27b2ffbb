// libFuzzer entry: the scene-file reader (see tests/fuzz/FuzzTargets.h), in one headless engine.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"
#include "support/TestEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static test::TestEngine* engine = new test::TestEngine();  // lives for the whole run
    eng::Log::setEcho(false);
    const std::string broke = fuzz::sceneReader(engine->engine(), {reinterpret_cast<const char*>(data), size});
    if (!broke.empty()) {
        std::fprintf(stderr, "the scene-file reader: %s\n", broke.c_str());
        std::abort();
    }
    return 0;
}
