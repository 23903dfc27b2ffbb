#include "game/explore/AStarSearch.h"

#include <algorithm>
#include <bit>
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

__extension__ using Wide = unsigned __int128;

// Marks are 2 × search number (+ 1), so search numbers stay below 2^31.
constexpr std::uint32_t kLastSearchNumber = 0x7fffffffu;

}  // namespace

std::uint64_t AStarSearch::costsKey(int fCost, int hCost) {
    return orderedBits(fCost) << 32 | orderedBits(hCost);
}

// One wide compare instead of three chained ones keeps the heap's loops free of extra branches.
bool AStarSearch::before(const OpenEntry& a, const OpenEntry& b) {
    return (Wide{a.costs} << 64 | a.orderAndNode) < (Wide{b.costs} << 64 | b.orderAndNode);
}

std::optional<std::vector<Node*>> AStarSearch::findPath(NodeGrid& grid, Node* start,
                                                        Node* target) {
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
    // A fresh number per search makes every older mark, from any grid, mean "not seen". When
    // the numbers come round again, the old marks are wiped instead.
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
    nextOrder_ = 0;
    lastExpanded_ = 0;
}

bool AStarSearch::search(Node& start, const Node& target) {
    // The start enters with whatever costs an earlier search left on it, as it does in the
    // plain list; being alone there, it is expanded first whatever they are.
    const auto startIndex = static_cast<std::uint32_t>(&start - nodes_);
    const auto targetIndex = static_cast<std::uint32_t>(&target - nodes_);
    cells_[startIndex] = {openMark_, start.gCost};
    pushOpen(startIndex, costsKey(start.fCost(), start.hCost));
    while (!open_.empty()) {
        const std::uint32_t current = popBest();
        ++lastExpanded_;
        if (current == targetIndex) return true;
        expand(current);
    }
    return false;
}

void AStarSearch::expand(std::uint32_t current) {
    Node& node = nodes_[current];
    const int gCost = cells_[current].gCost;
    // Set bits in rising order visit the neighbours in kNeighbourSteps order, skipping blocked
    // cells and cells outside the grid without touching them.
    for (unsigned bits = grid_->walkableNeighbours(current); bits != 0; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        const NodeGrid::Step& step = NodeGrid::kNeighbourSteps[k];
        relax(node, static_cast<std::uint32_t>(current + stepOffsets_[k]), gCost + step.cost,
              node.gridX + step.dx, node.gridY + step.dy);
    }
}

void AStarSearch::relax(Node& current, std::uint32_t neighbour, int newCost, int x, int y) {
    CellState& cell = cells_[neighbour];
    if (cell.mark == closedMark_) return;
    // A node that this search has not opened yet takes the new cost whatever an earlier search
    // left on it; only a node already open must be beaten.
    const bool open = cell.mark == openMark_;
    if (open && newCost >= cell.gCost) return;
    const int hCost = NodeGrid::GetDistance(x, y, targetX_, targetY_);
    cell.gCost = newCost;
    Node& node = nodes_[neighbour];
    node.gCost = newCost;
    node.hCost = hCost;
    node.parent = &current;
    if (open) {
        const std::size_t hole = heapSlot_[neighbour];
        siftUp(hole, OpenEntry{costsKey(newCost + hCost, hCost), open_[hole].orderAndNode});
    } else {
        cell.mark = openMark_;
        pushOpen(neighbour, costsKey(newCost + hCost, hCost));
    }
}

void AStarSearch::pushOpen(std::uint32_t node, std::uint64_t costs) {
    open_.emplace_back();
    siftUp(open_.size() - 1, OpenEntry{costs, std::uint64_t{nextOrder_++} << 32 | node});
}

std::uint32_t AStarSearch::popBest() {
    const auto best = static_cast<std::uint32_t>(open_.front().orderAndNode);
    cells_[best].mark = closedMark_;
    const OpenEntry last = open_.back();
    open_.pop_back();
    if (!open_.empty()) siftDown(0, last);
    return best;
}

// Both sifts move a hole rather than swapping, and note each moved entry's new place, which is
// how a cost drop finds its entry without a search.
void AStarSearch::siftUp(std::size_t hole, OpenEntry entry) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!before(entry, open_[parent])) break;
        place(hole, open_[parent]);
        hole = parent;
    }
    place(hole, entry);
}

void AStarSearch::siftDown(std::size_t hole, OpenEntry entry) {
    const std::size_t size = open_.size();
    for (;;) {
        std::size_t child = 2 * hole + 1;
        if (child >= size) break;
        if (child + 1 < size && before(open_[child + 1], open_[child])) ++child;
        if (!before(open_[child], entry)) break;
        place(hole, open_[child]);
        hole = child;
    }
    place(hole, entry);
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
