// The navigation grid's cells as a plain 2D array of Node, indexed [x][y] (columns x, rows y),
// with the neighbour order and the 10/14 distance that every path search on it relies on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/explore/Node.h"

namespace game {

class NodeGrid {
public:
    /// Up to eight neighbouring cells, kept in place so that an expansion allocates nothing.
    class Neighbours {
    public:
        void push(Node* node) { cells_[count_++] = node; }
        std::size_t size() const { return count_; }
        Node* operator[](std::size_t i) const { return cells_[i]; }
        Node* const* begin() const { return cells_.data(); }
        Node* const* end() const { return cells_.data() + count_; }

    private:
        std::array<Node*, 8> cells_{};
        std::size_t count_ = 0;
    };

    using WalkableFn = std::function<bool(int x, int y)>;
    using CentreFn = std::function<eng::Vec2(int x, int y)>;

    /// Largest number of cells a grid may have; far beyond any scene, it keeps a mistyped size
    /// from asking for gigabytes.
    static constexpr std::int64_t kMaxCells = std::int64_t{1} << 26;

    /// Builds sizeX × sizeY cells, asking `isWalkable` and `centreOf` once per cell, column by
    /// column. Throws std::invalid_argument for a size below 1 × 1 or above kMaxCells, or for
    /// missing functions.
    NodeGrid(int sizeX, int sizeY, const WalkableFn& isWalkable, const CentreFn& centreOf);

    // Nodes point at each other through `parent`; a copy would point back into the original.
    NodeGrid(const NodeGrid&) = delete;
    NodeGrid& operator=(const NodeGrid&) = delete;
    /// Moving keeps every node where it is, so parents stay valid; the moved-from grid is empty.
    NodeGrid(NodeGrid&& other) noexcept;
    NodeGrid& operator=(NodeGrid&& other) noexcept;

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    bool inBounds(int x, int y) const { return x >= 0 && x < sizeX_ && y >= 0 && y < sizeY_; }

    /// The cell in column x, row y. Throws std::out_of_range outside the grid.
    Node& at(int x, int y);
    const Node& at(int x, int y) const;

    /// Whether `node` is one of this grid's own cells (false for nullptr).
    bool contains(const Node* node) const;

    /// All cells in storage order (column by column), for searches that index them.
    std::span<Node> nodes() { return nodes_; }
    std::span<const Node> nodes() const { return nodes_; }

    /// One step to a neighbouring cell and what it costs.
    struct Step {
        int dx, dy, cost;
    };
    /// The eight steps in the order in which every search looks at a cell's neighbours.
    static constexpr std::array<Step, 8> kNeighbourSteps{{
        {-1, -1, 14},
        {-1, 0, 10},
        {-1, +1, 14},
        {0, -1, 10},
        {0, +1, 10},
        {+1, -1, 14},
        {+1, 0, 10},
        {+1, +1, 14},
    }};

    /// The cells around `node` in the order of kNeighbourSteps; cells outside the grid are left
    /// out, walkability is not tested. Defined here so that the loops calling it can inline it.
    Neighbours GetNeighbours(const Node& node) {
        Neighbours result;
        for (const Step& step : kNeighbourSteps) {
            const int x = node.gridX + step.dx, y = node.gridY + step.dy;
            if (inBounds(x, y)) result.push(&nodes_[index(x, y)]);
        }
        return result;
    }

    /// 14 per diagonal step and 10 per straight step: the step cost and the estimate alike.
    static int GetDistance(const Node& a, const Node& b) { return GetDistance(a.gridX, a.gridY, b.gridX, b.gridY); }
    /// The same between two cells given by column and row.
    static int GetDistance(int ax, int ay, int bx, int by) {
        const int dx = std::abs(ax - bx), dy = std::abs(ay - by);
        return dx < dy ? 14 * dx + 10 * (dy - dx) : 14 * dy + 10 * (dx - dy);
    }

    /// Bit k is set when the neighbour at kNeighbourSteps[k] lies inside the grid and is
    /// walkable. Worked out once, since walkability never changes: a search reads one byte per
    /// cell instead of up to eight nodes spread over three columns.
    std::uint8_t walkableNeighbours(std::size_t nodeIndex) const { return walkableNeighbours_[nodeIndex]; }
    /// The same bits for every cell, by node index, for searches that keep the array at hand.
    const std::uint8_t* walkableNeighbourBits() const { return walkableNeighbours_.data(); }

private:
    void findWalkableNeighbours();
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(sizeY_) + static_cast<std::size_t>(y);
    }

    int sizeX_;
    int sizeY_;
    std::vector<Node> nodes_;
    std::vector<std::uint8_t> walkableNeighbours_;  // by node index, see walkableNeighbours()
};

}  // namespace game
