// The A* search that walks the child across the navigation grid. It finds exactly the cells that
// the plain version does (scan the open list for the smallest fCost, then hCost, earliest entry
// first) but keeps the open list in an indexed binary heap and reuses its buffers between searches.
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
    /// reached. Costs and parents are left on the nodes, as the game expects; nothing needs to be
    /// reset between searches, and the start's old gCost is kept (it shifts every cost of the
    /// search alike and changes no choice). A blocked start is searched from all the same; a
    /// blocked target is the caller's to handle (here it makes the search visit every cell it
    /// can reach and return nullopt).
    /// Throws std::invalid_argument when `start` or `target` is not a cell of `grid`.
    std::optional<std::vector<Node*>> findPath(NodeGrid& grid, Node* start, Node* target);

    /// Nodes taken off the open list by the latest search.
    std::uint64_t lastNodesExpanded() const { return lastExpanded_; }
    const Counters& counters() const { return counters_; }
    void resetCounters() { counters_ = {}; }

private:
    /// An open-list entry, ordered by fCost, then hCost (both in `costs`), then by the order in
    /// which its node entered the open list in this search, so that a full tie goes to the
    /// earliest entry as in the plain list. The node's index rides in the low bits of
    /// `orderAndNode`, where it never decides, since no two nodes share an order.
    ///
    /// A cost drop pushes a second entry with the lower costs and the node's first order (a node
    /// keeps its place in the plain list, too); the older entry, now behind it, is dropped when it
    /// surfaces after the node has been closed.
    struct OpenEntry {
        std::uint64_t costs;
        std::uint64_t orderAndNode;
    };

    static OpenEntry entry(int gCost, int hCost, std::uint32_t order, std::uint32_t node);
    static bool before(const OpenEntry& a, const OpenEntry& b);

    void prepare(NodeGrid& grid, const Node& target);
    bool search(Node& start, const Node& target);
    void expand(std::uint32_t current, int gCost);
    void relax(Node& current, std::uint32_t neighbour, int newCost, int x, int y);
    void push(const OpenEntry& entry);
    OpenEntry popBest();
    static std::vector<Node*> retrace(const Node& start, Node& target);

    // Reused from search to search: they grow to the largest grid or open list seen.
    std::vector<OpenEntry> open_;      // a binary heap, best entry first
    std::vector<std::uint8_t> marks_;  // by node index: 2 × search number when open, + 1 closed
    std::vector<std::uint32_t> order_; // by node index: when the node entered the open list

    // The current search.
    NodeGrid* grid_ = nullptr;
    Node* nodes_ = nullptr;
    std::ptrdiff_t stepOffsets_[8] = {};  // kNeighbourSteps as distances between node indices
    int targetX_ = 0, targetY_ = 0;
    std::uint8_t searchNumber_ = 0;       // marks are one byte: numbers run 1 to 127, then round
    std::uint8_t openMark_ = 0;
    std::uint8_t closedMark_ = 0;
    std::uint32_t nextOrder_ = 0;
    std::uint64_t lastExpanded_ = 0;
    Counters counters_;
};

}  // namespace game
