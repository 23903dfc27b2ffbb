#include "game/explore/AStarSearch.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

void requireCellOf(const NodeGrid& grid, const Node* node, const char* role) {
    if (node == nullptr)
        throw std::invalid_argument(std::string("AStarSearch: the ") + role + " node is null");
    if (!grid.contains(node))
        throw std::invalid_argument(std::string("AStarSearch: the ") + role +
                                    " node is not a cell of the searched grid");
}

// Flips the sign bit so that signed costs compare correctly as unsigned bits.
std::uint64_t orderedBits(int cost) {
    return static_cast<std::uint32_t>(cost) ^ 0x80000000u;
}

}  // namespace

std::uint64_t AStarSearch::keyOf(const Node& node) {
    return orderedBits(node.fCost()) << 32 | orderedBits(node.hCost);
}

std::optional<std::vector<Node*>> AStarSearch::findPath(NodeGrid& grid, Node* start,
                                                        Node* target) {
    requireCellOf(grid, start, "start");
    requireCellOf(grid, target, "target");
    nodes_ = grid.nodes().data();
    const bool reached = search(grid, *start, *target, grid.nextSearchStamp());
    ++counters_.searches;
    counters_.nodesExpanded += lastExpanded_;
    if (!reached) return std::nullopt;
    return retrace(*start, *target);
}

bool AStarSearch::search(NodeGrid& grid, Node& start, const Node& target, std::uint32_t stamp) {
    open_.clear();
    nextOrder_ = 0;
    lastExpanded_ = 0;
    // The start enters with whatever costs an earlier search left on it, as it does in the
    // plain list; being alone there, it is expanded first whatever they are.
    start.search.stamp = stamp;
    pushOpen(start);
    while (!open_.empty()) {
        Node& current = popBest();
        ++lastExpanded_;
        if (&current == &target) return true;
        for (Node* neighbour : grid.GetNeighbours(current))
            if (neighbour->walkable) relax(current, *neighbour, target, stamp);
    }
    return false;
}

void AStarSearch::relax(Node& current, Node& neighbour, const Node& target,
                        std::uint32_t stamp) {
    const bool seen = neighbour.search.stamp == stamp;
    if (seen && neighbour.search.heapIndex == Node::SearchMarks::kClosed) return;
    const int newCost = current.gCost + NodeGrid::GetDistance(current, neighbour);
    // A node that this search has not opened yet takes the new cost whatever an earlier search
    // left on it; only a node already open must be beaten.
    if (seen && newCost >= neighbour.gCost) return;
    neighbour.gCost = newCost;
    neighbour.hCost = NodeGrid::GetDistance(neighbour, target);
    neighbour.parent = &current;
    if (seen) {
        const auto hole = static_cast<std::size_t>(neighbour.search.heapIndex);
        siftUp(hole, OpenEntry{keyOf(neighbour), open_[hole].order, open_[hole].node});
    } else {
        neighbour.search.stamp = stamp;
        pushOpen(neighbour);
    }
}

void AStarSearch::pushOpen(Node& node) {
    const auto index = static_cast<std::uint32_t>(&node - nodes_);
    open_.emplace_back();
    siftUp(open_.size() - 1, OpenEntry{keyOf(node), nextOrder_++, index});
}

Node& AStarSearch::popBest() {
    Node& best = nodes_[open_.front().node];
    best.search.heapIndex = Node::SearchMarks::kClosed;
    const OpenEntry last = open_.back();
    open_.pop_back();
    if (!open_.empty()) siftDown(0, last);
    return best;
}

// Both sifts move a hole rather than swapping, and write each moved entry's new place back into
// its node, which is how a cost drop finds its entry without a search.
void AStarSearch::siftUp(std::size_t hole, OpenEntry entry) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!before(entry, open_[parent])) break;
        open_[hole] = open_[parent];
        nodes_[open_[hole].node].search.heapIndex = static_cast<std::int32_t>(hole);
        hole = parent;
    }
    open_[hole] = entry;
    nodes_[entry.node].search.heapIndex = static_cast<std::int32_t>(hole);
}

void AStarSearch::siftDown(std::size_t hole, OpenEntry entry) {
    const std::size_t size = open_.size();
    for (;;) {
        std::size_t child = 2 * hole + 1;
        if (child >= size) break;
        if (child + 1 < size && before(open_[child + 1], open_[child])) ++child;
        if (!before(open_[child], entry)) break;
        open_[hole] = open_[child];
        nodes_[open_[hole].node].search.heapIndex = static_cast<std::int32_t>(hole);
        hole = child;
    }
    open_[hole] = entry;
    nodes_[entry.node].search.heapIndex = static_cast<std::int32_t>(hole);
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
