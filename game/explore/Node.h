// One cell of the navigation grid: whether the child may stand there, where its centre lies
// in the world, and the costs that the A* search leaves behind on it.
#pragma once

#include "engine/core/Math.h"

namespace game {

struct Node {
    // In this order a node takes 40 bytes (no padding before the pointer): more nodes fit the
    // cache, which the search feels on big grids.
    eng::Vec2 worldPosition;  ///< world position of the cell's centre
    int gridX;                ///< column in the grid
    int gridY;                ///< row in the grid
    int gCost = 0;            ///< cost from the start of the search that last reached it
    int hCost = 0;            ///< estimate to the target of that search
    Node* parent = nullptr;   ///< predecessor on the best known route of that search
    /// The cell is free of obstacles. Fixed when the grid is built (obstacles that move or
    /// appear later are not seen), which lets the grid work out once which neighbours of each
    /// cell are walkable.
    const bool walkable;

    Node(bool _walkable, eng::Vec2 _worldPos, int _gridX, int _gridY)
        : worldPosition(_worldPos), gridX(_gridX), gridY(_gridY), walkable(_walkable) {}

    int fCost() const { return gCost + hCost; }
};

static_assert(sizeof(Node) <= 40, "keep Node small: the search walks over many of them");

}  // namespace game
