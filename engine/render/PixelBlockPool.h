// SDL's memory, with the large blocks (pictures' pixels, megabytes each) kept for reuse when
// freed, up to a bound. A picture becomes a texture by way of two such blocks (the decoded
// pixels, then the texture's own); each new one is mapped from the system, and on a virtual
// machine touching its pages for the first time costs more than drawing it: a full-screen
// picture's 8 MiB took about 6 ms to allocate and clear, against half a millisecond reused.
// A request no kept block fits gives kept blocks back first, as many bytes as it maps.
#pragma once

#include <cstddef>

namespace eng {

class PixelBlockPool {
public:
    /// Blocks at least this large are pooled.
    static constexpr std::size_t kLargeBlock = 1u << 20;

    /// Installs the pool as SDL's allocator, keeping at most `keptBytes` of freed large blocks.
    /// Must be called before anything of SDL allocates (first thing in main); false when SDL
    /// refused (its memory functions can no longer be changed).
    static bool installForSdl(std::size_t keptBytes);

    /// The allocator's functions (usable without SDL, as in tests).
    static void* allocate(std::size_t bytes);
    static void* allocateZeroed(std::size_t count, std::size_t size);
    static void* reallocate(void* block, std::size_t bytes);
    static void release(void* block);
    /// Sets the bound on freed large blocks kept (0: none kept).
    static void setKeptBytes(std::size_t bytes);
    /// Bytes of freed large blocks kept now.
    static std::size_t keptBytes();
    /// Large blocks handed out again instead of newly mapped, since the start.
    static std::size_t reuses();
};

}  // namespace eng
