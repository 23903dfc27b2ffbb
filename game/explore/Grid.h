// The navigation grid of a story scene: square cells over the walkable area, blocked
// where an obstacle collider overlaps the cell's circle. Built once, on creation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/WorldOverlay.h"
#include "game/explore/NodeGrid.h"

namespace game {

class Grid : public eng::Component, public eng::WorldOverlay {
public:
    eng::Ref<eng::SceneObject> player;
    eng::LayerMask OBSTACLE;
    eng::Vec2 gridWorldSize{};
    float nodeRadius = 0.5f;
    float nodeDiameter = 1.0f;
    int gridSizeX = 0, gridSizeY = 0;
    std::vector<Node*> path;
    /// Draws free and blocked cells, the last path and the player's cell over the world
    /// (a developer aid, off in every shipped scene).
    bool drawGizmos = false;

    Grid() = default;
    Grid(const Grid& o);

    void CreateGrid();
    /// The cell under a world point, measured from the world origin; outside points map
    /// to the border cells.
    Node* NodeFromWorldPoint(eng::Vec2 worldPosition);
    NodeGrid::Neighbours GetNeighbours(Node& node) { return grid->GetNeighbours(node); }
    static int GetDistance(const Node& a, const Node& b) { return NodeGrid::GetDistance(a, b); }

    /// The cells, indexed [x, y] through at(x, y).
    std::unique_ptr<NodeGrid> grid;

    static void describe();

    void drawOverlay(eng::OverlayPainter& painter) override;

protected:
    void onCreate() override;
};

}  // namespace game
