// SDL's allocator keeps freed large blocks (pictures' pixels) for reuse, within its bound.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/PixelBlockPool.h"

namespace {
using eng::PixelBlockPool;
constexpr std::size_t MiB = 1u << 20;

struct Bound {
    explicit Bound(std::size_t bytes) { PixelBlockPool::setKeptBytes(bytes); }
    ~Bound() { PixelBlockPool::setKeptBytes(0); }
};

TEST(PixelBlockPool, AFreedLargeBlockIsHandedOutAgainForARequestItFits) {
    Bound bound(16 * MiB);
    struct Case {
        std::size_t freed, asked;
        bool reused;
    } cases[] = {
        {8 * MiB, 8 * MiB, true},     // a full-screen picture after another
        {8 * MiB, 7 * MiB, true},     // within a quarter more than asked
        {8 * MiB, 6 * MiB, false},    // too wasteful
        {2 * MiB, 3 * MiB, false},    // too small
        {MiB / 2, MiB / 2, false},    // small blocks are malloc's business
        {20 * MiB, 20 * MiB, false},  // over the bound: not kept
    };
    for (const Case& c : cases) {
        void* a = PixelBlockPool::allocate(c.freed);
        ASSERT_TRUE(a);
        std::memset(a, 0x5a, c.freed);
        PixelBlockPool::release(a);
        const std::size_t before = PixelBlockPool::reuses();
        void* b = PixelBlockPool::allocateZeroed(1, c.asked);
        ASSERT_TRUE(b);
        EXPECT_EQ(PixelBlockPool::reuses() - before, c.reused ? 1u : 0u) << c.freed << " for " << c.asked;
        if (c.reused) {
            EXPECT_EQ(a, b) << c.freed << " for " << c.asked;
        }
        const auto* bytes = static_cast<const unsigned char*>(b);
        EXPECT_EQ(bytes[0], 0);
        EXPECT_EQ(bytes[c.asked - 1], 0) << "zeroed even when reused";
        PixelBlockPool::release(b);
        PixelBlockPool::setKeptBytes(0);
        PixelBlockPool::setKeptBytes(16 * MiB);
    }
}

TEST(PixelBlockPool, KeptBlocksStayWithinTheBoundAndReallocationKeepsTheBytes) {
    Bound bound(10 * MiB);
    void* blocks[3];
    for (void*& b : blocks) b = PixelBlockPool::allocate(4 * MiB);
    for (void* b : blocks) PixelBlockPool::release(b);
    EXPECT_EQ(PixelBlockPool::keptBytes(), 8 * MiB) << "two of three fit in 10 MiB";
    PixelBlockPool::setKeptBytes(5 * MiB);
    EXPECT_EQ(PixelBlockPool::keptBytes(), 4 * MiB);
    // A request the kept block does not fit gives it back: kept memory never adds to the peak.
    void* other = PixelBlockPool::allocate(2 * MiB);
    EXPECT_EQ(PixelBlockPool::keptBytes(), 0u);
    PixelBlockPool::release(other);
    EXPECT_EQ(PixelBlockPool::keptBytes(), 2 * MiB);

    auto* small = static_cast<char*>(PixelBlockPool::allocate(64));
    std::strcpy(small, "pixels");
    auto* grown = static_cast<char*>(PixelBlockPool::reallocate(small, 3 * MiB));
    ASSERT_TRUE(grown);
    EXPECT_STREQ(grown, "pixels");
    auto* shrunk = static_cast<char*>(PixelBlockPool::reallocate(grown, 16));
    ASSERT_TRUE(shrunk);
    EXPECT_STREQ(shrunk, "pixels");
    PixelBlockPool::release(shrunk);
    PixelBlockPool::release(nullptr);
}

}  // namespace
