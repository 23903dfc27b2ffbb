// The A* search that walks the child across the navigation grid. It expands nodes in exactly the
// order of the plain version (scan the open list for the smallest fCost, then hCost, earliest
// entry first), so it finds the very same cells, but keeps the open list in an indexed binary
// heap and reuses all its buffers from search to search.
#pragma once

#include <cstddef>
#include <cstdint>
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
    /// An open-list entry, ordered by fCost, then hCost (both in `costs`), then by the order in
    /// which its node entered the open list in this search, so that a full tie goes to the
    /// earliest entry as in the plain list. A cost drop keeps the entry's order, just as a node
    /// keeps its place in the plain list. The node's index rides in the low bits of
    /// `orderAndNode`, where it never decides, since no two entries share an order.
    struct OpenEntry {
        std::uint64_t costs;
        std::uint64_t orderAndNode;
    };

    /// What this searcher knows of a cell in its current search, kept apart from the nodes in a
    /// compact array: most steps of a search ask only this, and it stays in the cache far better
    /// than the nodes do.
    struct CellState {
        std::uint32_t mark = 0;  // 2 × search number while open, + 1 once closed; 0 = never seen
        int gCost = 0;           // the node's gCost, valid while the mark is this search's
    };

    static OpenEntry entryFor(int fCost, int hCost, std::uint64_t orderAndNode);
    static bool before(const OpenEntry& a, const OpenEntry& b);

    void prepare(NodeGrid& grid, const Node& target);
    bool search(Node& start, const Node& target);
    void expand(std::uint32_t current);
    void relax(Node& current, std::uint32_t neighbour, int newCost, int x, int y);
    void open(std::uint32_t node, int fCost, int hCost);
    void lower(std::uint32_t node, int fCost, int hCost);
    std::uint32_t takeBest();
    void refillRoot();
    void siftUp(std::size_t hole, const OpenEntry& entry);
    void siftDown(std::size_t hole, const OpenEntry& entry);
    void sinkToLeafThenUp(std::size_t hole, const OpenEntry& entry);
    void place(std::size_t hole, const OpenEntry& entry);
    static std::vector<Node*> retrace(const Node& start, Node& target);

    // Reused from search to search: they grow to the largest grid or open list seen.
    std::vector<OpenEntry> open_;          // a binary heap, best entry first
    std::vector<CellState> cells_;         // by node index
    std::vector<std::uint32_t> heapSlot_;  // by node index: where its entry sits in open_
    // The best entry is taken off the heap before its node is expanded, and its slot is left
    // free, so that the first node opened by the expansion can go straight there.
    bool rootFree_ = false;

    // The current search.
    NodeGrid* grid_ = nullptr;
    Node* nodes_ = nullptr;
    std::ptrdiff_t stepOffsets_[8] = {};  // kNeighbourSteps as distances between node indices
    int targetX_ = 0, targetY_ = 0;
    std::uint32_t searchNumber_ = 0;
    std::uint32_t openMark_ = 0;
    std::uint32_t closedMark_ = 0;
    std::uint32_t nextOrder_ = 0;
    std::uint64_t lastExpanded_ = 0;
    Counters counters_;
};

}  // namespace game
