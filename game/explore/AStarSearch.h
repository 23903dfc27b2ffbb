// The A* search that walks the child across the navigation grid. It expands nodes in exactly the
// order of the plain version (scan the open list for the smallest fCost, then hCost, earliest
// entry first), so it finds the very same cells, but keeps the open list in buckets by fCost,
// keeps what it learns of each cell in compact arrays of its own, and reuses all its buffers
// from search to search.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/explore/Node.h"
#include "game/explore/NodeGrid.h"

namespace game {

class AStarSearch {
public:
    /// Totals since construction or the last resetCounters(), for benchmarks and logging.
    struct Counters {
        std::uint64_t searches = 0;
        std::uint64_t nodesExpanded = 0;
    };

    /// The cells from `start` to `target`: every cell of the path but the start, in walking
    /// order; empty when the target is the start's cell; nullopt when the target cannot be
    /// reached. gCost, hCost and parent are left on the nodes just as the plain search leaves
    /// them. Nothing needs resetting between searches: the start's old gCost is kept and shifts
    /// every cost of the search alike, which changes no choice. A blocked start is searched from
    /// all the same; a blocked target is the caller's to handle (here it makes the search visit
    /// every cell it can reach and return nullopt).
    /// Throws std::invalid_argument when `start` or `target` is not a cell of `grid`.
    std::optional<std::vector<Node*>> findPath(NodeGrid& grid, Node* start, Node* target);

    /// Nodes taken off the open list by the latest search.
    std::uint64_t lastNodesExpanded() const { return lastExpanded_; }
    const Counters& counters() const { return counters_; }
    void resetCounters() { counters_ = {}; }

private:
    /// A node that entered the open list, by its place in the order of entry. Expanding a node
    /// needs nothing else, and these lie in the order the search reaches them, which the cache
    /// likes far better than the nodes spread over the grid. The nodes' own costs and parents are
    /// written from here once the search is over: each node is written once, however often its
    /// cost dropped, and the search never waits on them.
    struct Entered {
        std::uint32_t node;
        // The step in kNeighbourSteps from its predecessor on the best known route to it: the
        // predecessor is closed, so expanding the node need not look back at it. The start has
        // none (kNoStepBack).
        std::uint32_t step;
        int gCost;
        int hCost;
        int x, y;  // its cell, so that expanding it needs no division
    };

    // The heuristic is consistent, so no node ever opens below the fCost being expanded, nor
    // more than two diagonal steps above it: 32 buckets taken round by fCost hold every open
    // entry without two fCosts ever sharing one.
    static constexpr unsigned kBuckets = 32;
    static constexpr std::uint64_t kNoEntry = ~std::uint64_t{0};  // above every key
    static constexpr std::uint32_t kNoStepBack = 8;               // the start's step: it skips no neighbour
    static constexpr std::uint32_t kClosed = 0x80000000u;         // in state_, once a node is expanded

    void prepare(NodeGrid& grid, const Node& target);
    bool search(std::uint32_t start, int startGCost, std::uint32_t target);
    static void sortForExpansion(std::vector<std::uint64_t>& bucket);
    void writeNodesAndForget(std::uint32_t start);
    static int distance(int x, int y, int targetX, int targetY);
    static std::vector<Node*> retrace(const Node& start, Node& target);

    // Reused from search to search: they grow to the largest grid seen.
    // By node index, what this search knows of a cell: 0 when it has not been opened, else its
    // place in entered_ + 1, with kClosed added once it is expanded. Four bytes a cell keep the
    // most of them in the cache; every cell that a search touched is set back to 0 at its end.
    std::vector<std::uint32_t> state_;
    // By order of entry into the open list; the start's own record comes after the room for all
    // the others.
    std::unique_ptr<Entered[]> entered_;
    std::size_t capacity_ = 0;  // nodes that entered_ has room for, the start's record aside
    // The open list. Keys are hCost << 32 | order of entry, so that within one fCost plain
    // integer order is the plain list's order. The bucket being expanded is kept sorted, largest
    // key first, and taken from the back; the others are filled as they come and sorted once
    // their turn comes. A node whose cost drops is entered again under its new fCost with its
    // old order; its older entry stays behind and is skipped when it comes up.
    std::array<std::vector<std::uint64_t>, kBuckets> buckets_;

    // The current search.
    const NodeGrid* grid_ = nullptr;
    Node* nodes_ = nullptr;
    std::ptrdiff_t stepOffsets_[8] = {};  // kNeighbourSteps as distances between node indices
    int targetX_ = 0, targetY_ = 0;
    std::uint32_t entries_ = 0;  // nodes entered into the open list so far
    std::uint64_t lastExpanded_ = 0;
    Counters counters_;
};

}  // namespace game
