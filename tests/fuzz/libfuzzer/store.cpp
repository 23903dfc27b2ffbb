// libFuzzer entry: the settings store's reader (see tests/fuzz/FuzzTargets.h).
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

// Hands the input over as raw bytes with their length, zeros included; abort() is what makes
// libFuzzer keep that input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    eng::Log::setEcho(false);
    const std::string broke = fuzz::storeReader({reinterpret_cast<const char*>(data), size});
    if (!broke.empty()) {
        std::fprintf(stderr, "store reader: %s\n", broke.c_str());
        std::abort();
    }
    return 0;
}
