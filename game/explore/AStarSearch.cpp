#include "game/explore/AStarSearch.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>
#include <string>

namespace game {

namespace {

void requireCellOf(const NodeGrid& grid, const Node* node, const char* role) {
    if (node == nullptr) throw std::invalid_argument(std::string("AStarSearch: the ") + role + " node is null");
    if (!grid.contains(node))
        throw std::invalid_argument(std::string("AStarSearch: the ") + role +
                                    " node is not a cell of the searched grid");
}

// Asks for the cache line `offset` bytes from `at`. Computed as a plain number: at the edges of
// the grid the address lies outside the array, which a prefetch may name but a pointer may not.
// Inlined early on purpose: as a call, the compiler finds it without effect and drops it.
[[gnu::always_inline]] inline void prefetch(const void* at, std::ptrdiff_t offset) {
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) + static_cast<std::uintptr_t>(offset)));
}

unsigned bucketOf(int fCost) { return static_cast<unsigned>(fCost) % 32; }

std::uint64_t keyOf(int hCost, std::uint32_t order) {
    return std::uint64_t{static_cast<std::uint32_t>(hCost)} << 32 | order;
}

}  // namespace

std::optional<std::vector<Node*>> AStarSearch::findPath(NodeGrid& grid, Node* start, Node* target) {
    requireCellOf(grid, start, "start");
    requireCellOf(grid, target, "target");
    prepare(grid, *target);
    const auto startIndex = static_cast<std::uint32_t>(start - nodes_);
    const auto targetIndex = static_cast<std::uint32_t>(target - nodes_);
    bool reached = false;
    try {
        // The start's costs are whatever an earlier search left on it; its gCost carries the
        // whole search, and the plain search leaves all three untouched, as does this one.
        reached = search(startIndex, start->gCost, targetIndex);
    } catch (...) {
        writeNodesAndForget(startIndex);  // the next search must find every cell unseen
        throw;
    }
    writeNodesAndForget(startIndex);
    ++counters_.searches;
    counters_.nodesExpanded += lastExpanded_;
    if (!reached) return std::nullopt;
    return retrace(*start, *target);
}

void AStarSearch::prepare(NodeGrid& grid, const Node& target) {
    static_assert(kBuckets == 32, "bucketOf() and the 32-bit mask of filled buckets take 32 buckets");
    grid_ = &grid;
    nodes_ = grid.nodes().data();
    const std::size_t cells = grid.nodes().size();
    if (capacity_ < cells) {
        state_.resize(cells, 0);
        // Left uninitialised: a search writes each entry before reading it, and the memory is
        // only touched as far as the searches reach.
        entered_ = std::make_unique_for_overwrite<Entered[]>(cells + 1);  // and the start's
        capacity_ = cells;
    }
    for (std::size_t k = 0; k < NodeGrid::kNeighbourSteps.size(); ++k) {
        const NodeGrid::Step& step = NodeGrid::kNeighbourSteps[k];
        stepOffsets_[k] = std::ptrdiff_t{step.dx} * grid.sizeY() + step.dy;
    }
    targetX_ = target.gridX;
    targetY_ = target.gridY;
    // A search that found its target, or that ran out of memory, leaves entries behind.
    for (std::vector<std::uint64_t>& bucket : buckets_) bucket.clear();
    entries_ = 0;
}

constexpr bool stepsComeBackInReverse() {
    for (std::size_t k = 0; k < NodeGrid::kNeighbourSteps.size(); ++k) {
        const NodeGrid::Step& there = NodeGrid::kNeighbourSteps[k];
        const NodeGrid::Step& back = NodeGrid::kNeighbourSteps[7 - k];
        if (there.dx != -back.dx || there.dy != -back.dy) return false;
    }
    return true;
}
static_assert(stepsComeBackInReverse(), "expanding a node skips its predecessor as the step 7 - k");

// 14 per diagonal and 10 per straight step, as NodeGrid::GetDistance, without its branch.
[[gnu::always_inline]] inline int AStarSearch::distance(int x, int y, int targetX, int targetY) {
    const int dx = std::abs(x - targetX), dy = std::abs(y - targetY);
    return 10 * (dx + dy) - 6 * std::min(dx, dy);
}

bool AStarSearch::search(std::uint32_t start, int startGCost, std::uint32_t target) {
    // The loop works on locals only: members would be read again after every store it makes
    // through a pointer, since the compiler cannot tell that those never reach the members.
    std::uint32_t* const state = state_.data();
    Entered* const entered = entered_.get();
    const std::uint8_t* const walkable = grid_->walkableNeighbourBits();
    struct Direction {
        std::ptrdiff_t offset;  // between node indices
        int cost, dx, dy;
    } directions[8];
    for (unsigned k = 0; k < 8; ++k) {
        const NodeGrid::Step& step = NodeGrid::kNeighbourSteps[k];
        directions[k] = {stepOffsets_[k], step.cost, step.dx, step.dy};
    }
    // From a cell's state to that of its neighbour in the next column.
    const std::ptrdiff_t columnBytes = std::ptrdiff_t{grid_->sizeY()} * std::ptrdiff_t{sizeof(std::uint32_t)};
    const int targetX = targetX_, targetY = targetY_;
    std::uint32_t entries = 0;
    std::uint64_t expanded = 0;
    std::uint32_t filled = 0;  // bit b set when bucket b may hold entries

    // The start is expanded first whatever its old costs say, so it never enters the buckets: it
    // has a record of its own past those of the nodes it opens, which are all that are written
    // back. Its neighbours open no lower than its gCost plus its true distance, which is where the
    // expansion begins.
    const Node& startNode = nodes_[start];
    const auto startOrder = static_cast<std::uint32_t>(capacity_);
    const int startHCost = distance(startNode.gridX, startNode.gridY, targetX, targetY);
    entered[startOrder] = {start, kNoStepBack, startGCost, startHCost, startNode.gridX, startNode.gridY};
    int currentFCost = startGCost + startHCost;
    unsigned current = bucketOf(currentFCost);  // the bucket being expanded
    // A node opened into the bucket being expanded has a smaller hCost than every entry left
    // there (its fCost equals that of the node being expanded, its gCost is larger), so the
    // smallest of them is the next to expand: it waits here instead of in the bucket.
    std::uint64_t next = keyOf(startHCost, startOrder);

    // The lambdas are forced inline, so that what they share stays in registers.
    auto push = [&](int fCost, std::uint64_t key) __attribute__((always_inline)) {
        const unsigned b = bucketOf(fCost);
        std::vector<std::uint64_t>& bucket = buckets_[b];
        filled |= 1u << b;
        if (b != current) {
            bucket.push_back(key);
            return;
        }
        if (key < next) std::swap(key, next);
        if (key == kNoEntry) return;
        // Another one opened by the same expansion goes to the back of the bucket, past at most
        // the few others of that expansion.
        bucket.push_back(key);
        auto hole = bucket.end() - 1;
        for (; hole != bucket.begin() && *(hole - 1) < key; --hole) *hole = *(hole - 1);
        *hole = key;
    };

    auto expand = [&](const Entered& from) __attribute__((always_inline)) {
        // The predecessor is closed, so its bit is cleared at once: kNeighbourSteps[7 - k] is the
        // step back of kNeighbourSteps[k]. Set bits in rising order visit the neighbours in
        // kNeighbourSteps order, skipping blocked cells and cells outside the grid without
        // touching them.
        for (unsigned bits = walkable[from.node] & ~(0x80u >> from.step); bits != 0; bits &= bits - 1) {
            const auto k = static_cast<unsigned>(std::countr_zero(bits));
            const Direction& direction = directions[k];
            const auto neighbour = static_cast<std::uint32_t>(from.node + direction.offset);
            std::uint32_t& cell = state[neighbour];
            if (cell & kClosed) continue;
            // A node that this search has not opened yet takes the new cost whatever an earlier
            // search left on it; only a node already open must be beaten.
            const int newCost = from.gCost + direction.cost;
            std::uint32_t order;
            int hCost;
            if (cell != 0) {
                order = cell - 1;
                Entered& entry = entered[order];
                if (newCost >= entry.gCost) continue;
                entry.gCost = newCost;
                entry.step = k;
                hCost = entry.hCost;
            } else {
                order = entries++;
                cell = order + 1;
                const int x = from.x + direction.dx, y = from.y + direction.dy;
                hCost = distance(x, y, targetX, targetY);
                entered[order] = {neighbour, k, newCost, hCost, x, y};
                // Most nodes opened are expanded soon after: what that will read is asked for now.
                prefetch(&cell, columnBytes);
                prefetch(&cell, -columnBytes);
                prefetch(walkable + neighbour, 0);
            }
            push(newCost + hCost, keyOf(hCost, order));
        }
    };

    // All open fCosts lie in the 29 above the one just finished, so the next filled bucket round
    // from it holds the smallest.
    auto moveToNextBucket = [&] {
        filled &= ~(1u << current);
        if (filled == 0) return false;
        const auto ahead = static_cast<unsigned>(std::countr_zero(std::rotr(filled, static_cast<int>(current))));
        current = (current + ahead) % kBuckets;
        currentFCost += static_cast<int>(ahead);
        sortForExpansion(buckets_[current]);
        return true;
    };

    auto run = [&] {
        for (;;) {
            std::uint64_t key = next;
            next = kNoEntry;
            if (key == kNoEntry) {
                std::vector<std::uint64_t>& bucket = buckets_[current];
                if (bucket.empty()) {
                    if (!moveToNextBucket()) return false;
                    continue;
                }
                key = bucket.back();
                bucket.pop_back();
            }
            const Entered& entry = entered[static_cast<std::uint32_t>(key)];
            // An entry left behind by a cost drop: the node has moved to a smaller fCost, and
            // has been expanded from there.
            if (entry.gCost + entry.hCost != currentFCost) continue;
            state[entry.node] = (static_cast<std::uint32_t>(key) + 1) | kClosed;
            ++expanded;
            if (entry.node == target) return true;
            expand(entry);
        }
    };

    bool reached;
    try {
        reached = run();
    } catch (...) {
        entries_ = entries;  // so that the cells it opened can be forgotten
        throw;
    }
    entries_ = entries;
    lastExpanded_ = expanded;
    return reached;
}

// The bucket to be expanded next, sorted largest key first, so that it is taken from the back.
void AStarSearch::sortForExpansion(std::vector<std::uint64_t>& bucket) {
    constexpr std::size_t kSmall = 16;
    const std::size_t size = bucket.size();
    if (size > kSmall) {
        std::sort(bucket.begin(), bucket.end(), std::greater<>());
        return;
    }
    // Most buckets hold a handful of entries. Their keys are all different (a node enters a
    // bucket once), so each one's place is the count of keys above it: counting takes more
    // compares than an insertion sort, but none of them is a branch to mispredict.
    std::uint64_t sorted[kSmall];
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t above = 0;
        for (std::size_t j = 0; j < size; ++j) above += bucket[j] > bucket[i];
        sorted[above] = bucket[i];
    }
    std::copy(sorted, sorted + size, bucket.begin());
}

void AStarSearch::writeNodesAndForget(std::uint32_t start) {
    // The nodes lie all over the grid: each is asked for a few dozen writes ahead.
    constexpr std::uint32_t kAhead = 32;
    for (std::uint32_t order = 0; order < entries_; ++order) {
        if (order + kAhead < entries_) __builtin_prefetch(&nodes_[entered_[order + kAhead].node].gCost, 1);
        const Entered& entry = entered_[order];
        Node& node = nodes_[entry.node];
        node.gCost = entry.gCost;
        node.hCost = entry.hCost;
        node.parent = nodes_ + (entry.node - stepOffsets_[entry.step]);
        state_[entry.node] = 0;
    }
    state_[start] = 0;
}

std::vector<Node*> AStarSearch::retrace(const Node& start, Node& target) {
    std::size_t steps = 0;
    for (const Node* node = &target; node != &start; node = node->parent) ++steps;
    std::vector<Node*> path(steps);
    Node* node = &target;
    for (std::size_t i = steps; i > 0; --i, node = node->parent) path[i - 1] = node;
    return path;
}

}  // namespace game
