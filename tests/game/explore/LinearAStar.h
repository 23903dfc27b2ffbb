// The plain A* search, written the simple way on purpose: an ordered open list scanned from the
// front for the best entry, linear membership tests, a hash set for the closed cells and a fresh
// neighbour list per expansion. Tests and the benchmark hold AStarSearch against it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "game/explore/Node.h"
#include "game/explore/NodeGrid.h"

namespace game {

class LinearAStar {
public:
    /// Same contract as AStarSearch::findPath (without its argument checks).
    std::optional<std::vector<Node*>> findPath(NodeGrid& grid, Node* startNode, Node* targetNode) {
        std::vector<Node*> openSet{startNode};
        std::unordered_set<Node*> closedSet;
        lastExpanded_ = 0;
        while (!openSet.empty()) {
            Node* current = openSet[0];
            for (std::size_t i = 1; i < openSet.size(); ++i) {
                if (openSet[i]->fCost() < current->fCost() ||
                    (openSet[i]->fCost() == current->fCost() && openSet[i]->hCost < current->hCost))
                    current = openSet[i];
            }
            openSet.erase(std::find(openSet.begin(), openSet.end(), current));
            closedSet.insert(current);
            ++lastExpanded_;

            if (current == targetNode) return RetracePath(startNode, targetNode);

            const NodeGrid::Neighbours around = grid.GetNeighbours(*current);
            const std::vector<Node*> neighbours(around.begin(), around.end());
            for (Node* neighbour : neighbours) {
                if (!neighbour->walkable || closedSet.contains(neighbour)) continue;
                const int newCost = current->gCost + NodeGrid::GetDistance(*current, *neighbour);
                if (newCost < neighbour->gCost || !contains(openSet, neighbour)) {
                    neighbour->gCost = newCost;
                    neighbour->hCost = NodeGrid::GetDistance(*neighbour, *targetNode);
                    neighbour->parent = current;
                    if (!contains(openSet, neighbour)) openSet.push_back(neighbour);
                }
            }
        }
        return std::nullopt;
    }

    std::uint64_t lastNodesExpanded() const { return lastExpanded_; }

private:
    static bool contains(const std::vector<Node*>& list, const Node* node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    }

    static std::vector<Node*> RetracePath(Node* startNode, Node* endNode) {
        std::vector<Node*> path;
        for (Node* current = endNode; current != startNode; current = current->parent) path.push_back(current);
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::uint64_t lastExpanded_ = 0;
};

}  // namespace game
