// The A* search that walks the child across the navigation grid. It finds exactly the cells that
// the plain version does (scan the open list for the smallest fCost, then hCost, earliest entry
// first) but keeps the open list in an indexed binary heap and reuses its buffers between searches.
#pragma once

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
    /// An open-list entry. `key` packs (fCost, hCost) so that one compare orders both; `order`
    /// counts entries into the open list in this search and settles full ties the way the plain
    /// list does, where the earliest entry wins. A cost drop keeps the entry's order, just as a
    /// node keeps its place in the plain list.
    struct OpenEntry {
        std::uint64_t key;
        std::uint32_t order;
        std::uint32_t node;
    };

    static std::uint64_t keyOf(const Node& node);
    static bool before(const OpenEntry& a, const OpenEntry& b) {
        return a.key < b.key || (a.key == b.key && a.order < b.order);
    }

    bool search(NodeGrid& grid, Node& start, const Node& target, std::uint32_t stamp);
    void relax(Node& current, Node& neighbour, const Node& target, std::uint32_t stamp);
    void pushOpen(Node& node);
    Node& popBest();
    void siftUp(std::size_t hole, OpenEntry entry);
    void siftDown(std::size_t hole, OpenEntry entry);
    static std::vector<Node*> retrace(const Node& start, Node& target);

    std::vector<OpenEntry> open_;   // reused: grows to the largest open list seen, never shrinks
    Node* nodes_ = nullptr;         // the searched grid's cells, for the heap's node indices
    std::uint32_t nextOrder_ = 0;
    std::uint64_t lastExpanded_ = 0;
    Counters counters_;
};

}  // namespace game
