#include "game/explore/AStarSearch.h"

#include <algorithm>
#include <bit>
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

// Flips the sign bit so that signed costs compare correctly as unsigned bits.
std::uint64_t orderedBits(int cost) { return static_cast<std::uint32_t>(cost) ^ 0x80000000u; }

__extension__ using Wide = unsigned __int128;

// Marks are 2 × search number (+ 1), so search numbers stay below 2^31.
constexpr std::uint32_t kLastSearchNumber = 0x7fffffffu;

}  // namespace

AStarSearch::OpenEntry AStarSearch::entryFor(int fCost, int hCost, std::uint64_t orderAndNode) {
    return {orderedBits(fCost) << 32 | orderedBits(hCost), orderAndNode};
}

// One wide compare instead of three chained ones keeps the heap's loops short.
bool AStarSearch::before(const OpenEntry& a, const OpenEntry& b) {
    return (Wide{a.costs} << 64 | a.orderAndNode) < (Wide{b.costs} << 64 | b.orderAndNode);
}

std::optional<std::vector<Node*>> AStarSearch::findPath(NodeGrid& grid, Node* start, Node* target) {
    requireCellOf(grid, start, "start");
    requireCellOf(grid, target, "target");
    prepare(grid, *target);
    const bool reached = search(*start, *target);
    ++counters_.searches;
    counters_.nodesExpanded += lastExpanded_;
    if (!reached) return std::nullopt;
    return retrace(*start, *target);
}

void AStarSearch::prepare(NodeGrid& grid, const Node& target) {
    grid_ = &grid;
    nodes_ = grid.nodes().data();
    if (cells_.size() < grid.nodes().size()) {
        cells_.resize(grid.nodes().size());
        heapSlot_.resize(grid.nodes().size());
    }
    // A fresh number per search makes every older mark, from any grid, mean "not seen by this
    // search". When the numbers come round again, the old marks are wiped instead.
    if (searchNumber_ == kLastSearchNumber) {
        std::fill(cells_.begin(), cells_.end(), CellState{});
        searchNumber_ = 0;
    }
    openMark_ = 2 * ++searchNumber_;
    closedMark_ = openMark_ + 1;
    for (std::size_t k = 0; k < NodeGrid::kNeighbourSteps.size(); ++k) {
        const NodeGrid::Step& step = NodeGrid::kNeighbourSteps[k];
        stepOffsets_[k] = std::ptrdiff_t{step.dx} * grid.sizeY() + step.dy;
    }
    targetX_ = target.gridX;
    targetY_ = target.gridY;
    open_.clear();
    rootFree_ = false;
    nextOrder_ = 0;
    lastExpanded_ = 0;
}

bool AStarSearch::search(Node& start, const Node& target) {
    // The start enters with whatever costs an earlier search left on it, as it does in the
    // plain list; being alone there, it is expanded first whatever they are.
    const auto startIndex = static_cast<std::uint32_t>(&start - nodes_);
    const auto targetIndex = static_cast<std::uint32_t>(&target - nodes_);
    cells_[startIndex] = {openMark_, start.gCost};
    heapSlot_[startIndex] = 0;
    open_.push_back(entryFor(start.fCost(), start.hCost, std::uint64_t{nextOrder_++} << 32 | startIndex));
    while (!open_.empty()) {
        const std::uint32_t current = takeBest();
        ++lastExpanded_;
        if (current == targetIndex) return true;
        expand(current);
        if (rootFree_) refillRoot();
    }
    return false;
}

// Kept inline: it runs for every walkable neighbour, and a call costs it a good share.
[[gnu::always_inline]] inline void AStarSearch::relax(Node& current, std::uint32_t neighbour, int newCost, int x,
                                                      int y) {
    CellState& cell = cells_[neighbour];
    if (cell.mark == closedMark_) return;
    // A node that this search has not opened yet takes the new cost whatever an earlier search
    // left on it; only a node already open must be beaten.
    const bool isOpen = cell.mark == openMark_;
    if (isOpen && newCost >= cell.gCost) return;
    const int hCost = NodeGrid::GetDistance(x, y, targetX_, targetY_);
    cell.gCost = newCost;
    Node& node = nodes_[neighbour];
    node.gCost = newCost;
    node.hCost = hCost;
    node.parent = &current;
    if (isOpen) {
        lower(neighbour, newCost + hCost, hCost);
    } else {
        cell.mark = openMark_;
        open(neighbour, newCost + hCost, hCost);
    }
}

void AStarSearch::expand(std::uint32_t current) {
    Node& node = nodes_[current];
    const int gCost = cells_[current].gCost;
    // Set bits in rising order visit the neighbours in kNeighbourSteps order, skipping blocked
    // cells and cells outside the grid without touching them.
    for (unsigned bits = grid_->walkableNeighbours(current); bits != 0; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        const NodeGrid::Step& step = NodeGrid::kNeighbourSteps[k];
        relax(node, static_cast<std::uint32_t>(current + stepOffsets_[k]), gCost + step.cost, node.gridX + step.dx,
              node.gridY + step.dy);
    }
}

void AStarSearch::open(std::uint32_t node, int fCost, int hCost) {
    const OpenEntry entry = entryFor(fCost, hCost, std::uint64_t{nextOrder_++} << 32 | node);
    if (rootFree_) {
        // Often the best of all: then it stays at the root after a compare or two.
        rootFree_ = false;
        siftDown(0, entry);
        return;
    }
    open_.emplace_back();
    siftUp(open_.size() - 1, entry);
}

void AStarSearch::lower(std::uint32_t node, int fCost, int hCost) {
    if (rootFree_) refillRoot();  // the climb below must not meet the free root
    const std::size_t slot = heapSlot_[node];
    siftUp(slot, entryFor(fCost, hCost, open_[slot].orderAndNode));
}

std::uint32_t AStarSearch::takeBest() {
    const auto best = static_cast<std::uint32_t>(open_.front().orderAndNode);
    cells_[best].mark = closedMark_;
    rootFree_ = true;
    return best;
}

// Fills the free root with the last entry, as a plain heap pop does.
void AStarSearch::refillRoot() {
    rootFree_ = false;
    const OpenEntry last = open_.back();
    open_.pop_back();
    if (!open_.empty()) sinkToLeafThenUp(0, last);
}

// The sifts move a hole rather than swapping entries, and note each moved entry's new place,
// which is how a cost drop finds its entry without a search.
void AStarSearch::siftUp(std::size_t hole, const OpenEntry& entry) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!before(entry, open_[parent])) break;
        place(hole, open_[parent]);
        hole = parent;
    }
    place(hole, entry);
}

void AStarSearch::siftDown(std::size_t hole, const OpenEntry& entry) {
    const std::size_t size = open_.size();
    for (std::size_t child = 2 * hole + 1; child < size; child = 2 * hole + 1) {
        if (child + 1 < size && before(open_[child + 1], open_[child])) ++child;
        if (!before(open_[child], entry)) break;
        place(hole, open_[child]);
        hole = child;
    }
    place(hole, entry);
}

// For an entry from the bottom of the heap, which rarely stays high: walking the hole down the
// smaller children to a leaf and letting the entry climb back from there saves a compare per
// level.
void AStarSearch::sinkToLeafThenUp(std::size_t hole, const OpenEntry& entry) {
    const std::size_t size = open_.size();
    std::size_t child = 2 * hole + 1;
    while (child + 1 < size) {
        child += before(open_[child + 1], open_[child]);
        place(hole, open_[child]);
        hole = child;
        child = 2 * hole + 1;
    }
    if (child < size) {
        place(hole, open_[child]);
        hole = child;
    }
    siftUp(hole, entry);
}

void AStarSearch::place(std::size_t hole, const OpenEntry& entry) {
    open_[hole] = entry;
    heapSlot_[static_cast<std::uint32_t>(entry.orderAndNode)] = static_cast<std::uint32_t>(hole);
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
