#include "engine/render/PixelBlockPool.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>

namespace eng {
namespace {
// Every block carries a header before the address handed out: its capacity and a mark. It
// keeps the 16-byte alignment malloc gives.
struct alignas(16) Header {
    std::size_t capacity;
    std::uint64_t mark;
};
constexpr std::uint64_t kMark = 0x57484250584c4b31ull;  // any value no stray header holds

struct Pool {
    std::mutex mutex;
    std::multimap<std::size_t, Header*> free;  // by capacity
    std::size_t keptBytes = 0;
    std::size_t bound = 0;
    std::size_t reuses = 0;
};
Pool& pool() {
    static Pool* p = new Pool;  // never destroyed: SDL may free blocks during exit
    return *p;
}

Header* headerOf(void* block) { return static_cast<Header*>(block) - 1; }
void* blockOf(Header* h) { return h + 1; }

void* fresh(std::size_t bytes) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!h) return nullptr;
    h->capacity = bytes;
    h->mark = kMark;
    return blockOf(h);
}
}  // namespace

void* PixelBlockPool::allocate(std::size_t bytes) {
    if (bytes >= kLargeBlock) {
        Pool& p = pool();
        std::lock_guard lock(p.mutex);
        // A kept block that fits without wasting more than a quarter.
        auto it = p.free.lower_bound(bytes);
        if (it != p.free.end() && it->first <= bytes + bytes / 4) {
            Header* h = it->second;
            p.keptBytes -= h->capacity;
            p.free.erase(it);
            ++p.reuses;
            return blockOf(h);
        }
        // None fits: as much kept memory goes back to the system as is mapped anew, so that
        // the blocks kept never add to the highest use, only stand in for new ones.
        for (std::size_t given = 0; given < bytes && !p.free.empty();) {
            auto largest = std::prev(p.free.end());
            given += largest->first;
            p.keptBytes -= largest->first;
            largest->second->mark = 0;
            std::free(largest->second);
            p.free.erase(largest);
        }
    }
    return fresh(bytes);
}

void* PixelBlockPool::allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t bytes = count * size;
    void* b = allocate(bytes);
    if (b) std::memset(b, 0, bytes);
    return b;
}

void* PixelBlockPool::reallocate(void* block, std::size_t bytes) {
    if (!block) return allocate(bytes);
    Header* h = headerOf(block);
    if (h->mark != kMark) return std::realloc(block, bytes);  // not one of ours
    if (bytes <= h->capacity && (h->capacity < kLargeBlock || bytes >= h->capacity / 2)) return block;
    void* b = allocate(bytes);
    if (!b) return nullptr;
    std::memcpy(b, block, bytes < h->capacity ? bytes : h->capacity);
    release(block);
    return b;
}

void PixelBlockPool::release(void* block) {
    if (!block) return;
    Header* h = headerOf(block);
    if (h->mark != kMark) {  // allocated before the pool was installed
        std::free(block);
        return;
    }
    if (h->capacity >= kLargeBlock) {
        Pool& p = pool();
        std::lock_guard lock(p.mutex);
        if (p.keptBytes + h->capacity <= p.bound) {
            p.free.emplace(h->capacity, h);
            p.keptBytes += h->capacity;
            return;
        }
    }
    h->mark = 0;
    std::free(h);
}

void PixelBlockPool::setKeptBytes(std::size_t bytes) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    p.bound = bytes;
    // The largest go first.
    while (p.keptBytes > p.bound && !p.free.empty()) {
        auto last = std::prev(p.free.end());
        p.keptBytes -= last->first;
        last->second->mark = 0;
        std::free(last->second);
        p.free.erase(last);
    }
}

std::size_t PixelBlockPool::keptBytes() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.keptBytes;
}

std::size_t PixelBlockPool::reuses() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.reuses;
}

bool PixelBlockPool::installForSdl(std::size_t keptBytes) {
    setKeptBytes(keptBytes);
    return SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release) == 0;
}

}  // namespace eng
