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

constexpr std::uint8_t kLastSearchNumber = 127;

}  // namespace

AStarSearch::OpenEntry AStarSearch::entry(int gCost, int hCost, std::uint32_t order,
                                          std::uint32_t node) {
    // fCost as the plain search computes it, int arithmetic and all.
    return {orderedBits(gCost + hCost) << 32 | orderedBits(hCost), std::uint64_t{order} << 32 | node};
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
    if (marks_.size() < grid.nodes().size()) {
        marks_.resize(grid.nodes().size());
        order_.resize(grid.nodes().size());
    }
    // A fresh number per search makes every older mark, from any grid, mean "not seen". When
    // the numbers come round again, the old marks are wiped instead.
    if (searchNumber_ == kLastSearchNumber) {
        std::fill(marks_.begin(), marks_.end(), std::uint8_t{0});
        searchNumber_ = 0;
    }
    ++searchNumber_;
    openMark_ = static_cast<std::uint8_t>(2 * searchNumber_);
    closedMark_ = static_cast<std::uint8_t>(openMark_ + 1);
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
    marks_[startIndex] = openMark_;
    order_[startIndex] = nextOrder_++;
    push(entry(start.gCost, start.hCost, 0, startIndex));
    while (!open_.empty()) {
        const OpenEntry best = popBest();
        const auto current = static_cast<std::uint32_t>(best.orderAndNode);
        if (marks_[current] == closedMark_) continue;  // an entry left behind by a cost drop
        marks_[current] = closedMark_;
        ++lastExpanded_;
        if (current == targetIndex) return true;
        expand(current, nodes_[current].gCost);
    }
    return false;
}

void AStarSearch::expand(std::uint32_t current, int gCost) {
    Node& node = nodes_[current];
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
    const std::uint8_t mark = marks_[neighbour];
    if (mark == closedMark_) return;
    Node& node = nodes_[neighbour];
    // A node that this search has not opened yet takes the new cost whatever an earlier search
    // left on it; only a node already open must be beaten.
    const bool open = mark == openMark_;
    if (open && newCost >= node.gCost) return;
    if (!open) {
        marks_[neighbour] = openMark_;
        order_[neighbour] = nextOrder_++;
    }
    const int hCost = NodeGrid::GetDistance(x, y, targetX_, targetY_);
    node.gCost = newCost;
    node.hCost = hCost;
    node.parent = &current;
    push(entry(newCost, hCost, order_[neighbour], neighbour));
}

// The heap moves a hole rather than swapping entries.
void AStarSearch::push(const OpenEntry& entry) {
    std::size_t hole = open_.size();
    open_.emplace_back();
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!before(entry, open_[parent])) break;
        open_[hole] = open_[parent];
        hole = parent;
    }
    open_[hole] = entry;
}

AStarSearch::OpenEntry AStarSearch::popBest() {
    const OpenEntry best = open_.front();
    const OpenEntry last = open_.back();
    open_.pop_back();
    const std::size_t size = open_.size();
    if (size == 0) return best;
    std::size_t hole = 0;
    for (;;) {
        std::size_t child = 2 * hole + 1;
        if (child >= size) break;
        if (child + 1 < size && before(open_[child + 1], open_[child])) ++child;
        if (!before(open_[child], last)) break;
        open_[hole] = open_[child];
        hole = child;
    }
    open_[hole] = last;
    return best;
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
