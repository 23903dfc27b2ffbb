// One cell of the navigation grid: whether the child may stand there, where its centre lies
// in the world, and the costs that the A* search leaves behind on it.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace game {

struct Node {
    bool walkable;              ///< the cell is free of obstacles
    eng::Vec2 worldPosition;    ///< world position of the cell's centre
    int gridX;                  ///< column in the grid
    int gridY;                  ///< row in the grid
    int gCost = 0;              ///< cost from the start of the search that last reached it
    int hCost = 0;              ///< estimate to the target of that search
    Node* parent = nullptr;     ///< predecessor on the best known route of that search

    Node(bool _walkable, eng::Vec2 _worldPos, int _gridX, int _gridY)
        : walkable(_walkable), worldPosition(_worldPos), gridX(_gridX), gridY(_gridY) {}

    int fCost() const { return gCost + hCost; }

    /// Bookkeeping of the fast search (AStarSearch) only. The game's costs above are never
    /// cleared between searches; instead every search draws a fresh stamp from its grid, and
    /// a node whose stamp is not the current one counts as "not seen by this search".
    struct SearchMarks {
        static constexpr std::int32_t kClosed = -1;
        std::uint32_t stamp = 0;      ///< the search that last touched this node (0 = none)
        std::int32_t heapIndex = 0;   ///< position in the open heap, or kClosed once expanded
    };
    SearchMarks search;
};

}  // namespace game
