/*
 * Builds and owns the cells in one block of memory, column after column, together with one byte
 * per cell that tells which neighbours are walkable. Construction runs in a fixed order: check the
 * size, reserve the memory, advise the system on it, fill in the nodes, then derive the neighbour
 * bytes from them. After that the block isn't resized, so pointers to nodes stay valid, even when
 * the grid is moved to another owner.
 */
#include "game/explore/NodeGrid.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace game {

namespace {

void requireUsableSize(int sizeX, int sizeY) {
    const std::string size = std::to_string(sizeX) + " x " + std::to_string(sizeY);
    if (sizeX < 1 || sizeY < 1) throw std::invalid_argument("NodeGrid: a grid needs at least 1 x 1 cells, got " + size);
    // Multiplied in 64 bits, as 70000 x 70000 is 4.9 billion and would overflow an int before the
    // comparison.
    if (std::int64_t{sizeX} * sizeY > NodeGrid::kMaxCells)
        throw std::invalid_argument("NodeGrid: " + size + " cells is more than the limit of " +
                                    std::to_string(NodeGrid::kMaxCells));
}

// A search writes costs onto nodes all over a big grid, one column apart at each step across it,
// and each of those steps is a new 4 KiB page. Where the system offers pages of 2 MiB, asking for
// them before the nodes are first written lets far fewer page look-ups cover the whole grid.
void preferLargePages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    // The start is rounded up and the end down, so the advice covers whole large pages inside the
    // block: from 3 MiB to 9 MiB it covers 4 to 8. A block without a whole one is skipped.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLargePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // a hint only
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace

NodeGrid::NodeGrid(int sizeX, int sizeY, const WalkableFn& isWalkable, const CentreFn& centreOf)
    : sizeX_(sizeX), sizeY_(sizeY) {
    requireUsableSize(sizeX, sizeY);
    if (!isWalkable || !centreOf)
        throw std::invalid_argument("NodeGrid: the walkability and centre functions are required");
    // Reserving everything at once keeps the block in place while it's filled; a reallocation
    // would lose the advice given for it.
    nodes_.reserve(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY));
    preferLargePages(nodes_.data(), nodes_.capacity() * sizeof(Node));
    // x must be the outer loop: index() counts x * sizeY + y, so each node has to land at that
    // position.
    for (int x = 0; x < sizeX; ++x)
        for (int y = 0; y < sizeY; ++y) nodes_.emplace_back(isWalkable(x, y), centreOf(x, y), x, y);
    findWalkableNeighbours();
}

void NodeGrid::findWalkableNeighbours() {
    walkableNeighbours_.assign(nodes_.size(), 0);
    // For the corner cell (0, 0) only steps 4, 6 and 7 stay inside; if all three cells are
    // walkable, the byte is 16 + 64 + 128 = 208. Blocked cells get their byte too.
    for (const Node& node : nodes_) {
        std::uint8_t bits = 0;
        for (std::size_t k = 0; k < kNeighbourSteps.size(); ++k) {
            const int x = node.gridX + kNeighbourSteps[k].dx, y = node.gridY + kNeighbourSteps[k].dy;
            if (inBounds(x, y) && nodes_[index(x, y)].walkable) bits |= static_cast<std::uint8_t>(1u << k);
        }
        walkableNeighbours_[index(node.gridX, node.gridY)] = bits;
    }
}

// Taking over the vector's buffer leaves each node at its address. The sizes go to 0 along with
// the vectors, so inBounds refuses every cell of the emptied grid.
NodeGrid::NodeGrid(NodeGrid&& other) noexcept
    : sizeX_(std::exchange(other.sizeX_, 0)),
      sizeY_(std::exchange(other.sizeY_, 0)),
      nodes_(std::move(other.nodes_)),
      walkableNeighbours_(std::move(other.walkableNeighbours_)) {
    other.nodes_.clear();
    other.walkableNeighbours_.clear();
}

NodeGrid& NodeGrid::operator=(NodeGrid&& other) noexcept {
    // Without this test, moving a grid onto itself would empty it.
    if (this != &other) {
        sizeX_ = std::exchange(other.sizeX_, 0);
        sizeY_ = std::exchange(other.sizeY_, 0);
        nodes_ = std::move(other.nodes_);
        walkableNeighbours_ = std::move(other.walkableNeighbours_);
        other.nodes_.clear();
        other.walkableNeighbours_.clear();
    }
    return *this;
}

Node& NodeGrid::at(int x, int y) { return const_cast<Node&>(static_cast<const NodeGrid&>(*this).at(x, y)); }

const Node& NodeGrid::at(int x, int y) const {
    if (!inBounds(x, y))
        throw std::out_of_range("NodeGrid: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(sizeX_) + " x " + std::to_string(sizeY_) +
                                " grid");
    return nodes_[index(x, y)];
}

bool NodeGrid::contains(const Node* node) const {
    // Compared as addresses, since a pointer from elsewhere may not be ordered against ours.
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    const auto first = reinterpret_cast<std::uintptr_t>(nodes_.data());
    const auto last = reinterpret_cast<std::uintptr_t>(nodes_.data() + nodes_.size());
    // The remainder rejects addresses inside a node: with nodes of 40 bytes, first + 40 is the
    // second cell and first + 44 is none. In an empty grid first equals last, so nothing matches.
    return node != nullptr && address >= first && address < last && (address - first) % sizeof(Node) == 0;
}

}  // namespace game
