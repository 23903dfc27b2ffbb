/*
 * Builds the cells of a scene by testing a circle at each cell's centre against the obstacle
 * layers, and turns world points into cells. CreateGrid derives the diameter and the cell counts
 * from the settings, and NodeFromWorldPoint relies on those counts, so it needs a built grid. The
 * path is a list of pointers into the cells, filled in by the path finder and drawn by the
 * overlay. The validation in describe refuses settings that would give no cells or too many.
 */
#include "game/explore/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace game {

// Copies the settings only. The cells have a single owner and the path points into them, so a copy
// starts without either and gets its own from CreateGrid.
Grid::Grid(const Grid& o)
    : eng::Component(o),
      player(o.player),
      OBSTACLE(o.OBSTACLE),
      gridWorldSize(o.gridWorldSize),
      nodeRadius(o.nodeRadius),
      drawGizmos(o.drawGizmos) {}

void Grid::onCreate() { CreateGrid(); }

void Grid::CreateGrid() {
    nodeDiameter = nodeRadius * 2;
    // Halves go to the even number: a width of 5 with a diameter of 2 gives 2.5 and so 2 columns.
    gridSizeX = eng::roundHalfEven(gridWorldSize.x / nodeDiameter);
    gridSizeY = eng::roundHalfEven(gridWorldSize.y / nodeDiameter);
    const eng::Vec3 p = transform().position();
    const eng::Vec2 bottomLeft = eng::Vec2(p.x, p.y) - eng::Vec2(gridWorldSize.x / 2, gridWorldSize.y / 2);
    const float d = nodeDiameter, r = nodeRadius;
    // A width of 30 centred on x = 0 with radius 0.5 starts at -15, so column 0 has its centre at
    // -14.5 and column 1 at -13.5.
    auto centre = [bottomLeft, d, r](int x, int y) {
        return bottomLeft + eng::Vec2(static_cast<float>(x) * d + r, static_cast<float>(y) * d + r);
    };
    const eng::LayerMask mask = OBSTACLE;
    // A negative count becomes 0 here, and NodeGrid throws for a count below 1.
    grid = std::make_unique<NodeGrid>(
        std::max(0, gridSizeX), std::max(0, gridSizeY),
        [&](int x, int y) { return eng::Physics2D::overlapCircle(centre(x, y), r, mask) == nullptr; }, centre);
    // The old cells are gone once the new grid is assigned, so pointers kept in the path would
    // dangle.
    path.clear();
}

Node* Grid::NodeFromWorldPoint(eng::Vec2 worldPosition) {
    float px = (worldPosition.x + gridWorldSize.x / 2) / gridWorldSize.x;
    float py = (worldPosition.y + gridWorldSize.y / 2) / gridWorldSize.y;
    px = std::clamp(px, 0.0f, 1.0f);
    py = std::clamp(py, 0.0f, 1.0f);
    // The fraction is spread over the last index, not the count: with a width of 30 and 30
    // columns, x = 0 gives 0.5 * 29 = 14.5 and so column 14, while x = 40 is clamped to column 29.
    const int x = eng::roundHalfEven(static_cast<double>(px) * (gridSizeX - 1));
    const int y = eng::roundHalfEven(static_cast<double>(py) * (gridSizeY - 1));
    return &grid->at(x, y);
}

void Grid::drawOverlay(eng::OverlayPainter& painter) {
    if (!drawGizmos || !grid) return;
    const eng::Vec2 cell(nodeDiameter * 0.9f, nodeDiameter * 0.9f);
    for (const Node& n : grid->nodes())
        painter.fillBox(n.worldPosition, cell,
                        n.walkable ? eng::Color{1, 1, 1, 0.22f} : eng::Color{0.9f, 0.15f, 0.1f, 0.5f});
    for (const Node* n : path)
        if (n) painter.fillBox(n->worldPosition, cell, {0.15f, 0.35f, 0.95f, 0.6f});
    // The player's cell can be looked up only if there are cells, since at() throws on an empty
    // grid.
    if (eng::SceneObject* p = player.get(); p && grid->nodes().size() > 0) {
        const eng::Vec3 at = p->transform().position();
        painter.fillBox(NodeFromWorldPoint({at.x, at.y})->worldPosition, cell, {0.1f, 0.85f, 0.9f, 0.7f});
    }
}

void Grid::describe() {
    eng::ComponentRegistry::instance()
        .component<Grid>("Grid")
        .field("player", &Grid::player)
        .field("OBSTACLE", &Grid::OBSTACLE)
        .field("gridWorldSize", &Grid::gridWorldSize)
        .field("nodeRadius", &Grid::nodeRadius)
        .field("drawGizmos", &Grid::drawGizmos)
        .property<float>("nodeDiameter", [](const Grid& g) { return g.nodeDiameter; })
        .property<int>("gridSizeX", [](const Grid& g) { return g.gridSizeX; })
        .property<int>("gridSizeY", [](const Grid& g) { return g.gridSizeY; })
        .property<int>("pathLength", [](const Grid& g) { return static_cast<int>(g.path.size()); })
        .validate([](const Grid& g) -> std::string {
            // Written as a negation so that NaN, which fails every comparison, is refused as well.
            if (!(g.nodeRadius > 0)) return "Grid.nodeRadius must be above 0";
            if (!(g.gridWorldSize.x > 0) || !(g.gridWorldSize.y > 0))
                return "Grid.gridWorldSize must be above 0 in both directions";
            // In doubles, before anything becomes an int: a tiny radius gives more cells than an int holds.
            const double across = static_cast<double>(g.gridWorldSize.x) / (2.0 * g.nodeRadius);
            const double down = static_cast<double>(g.gridWorldSize.y) / (2.0 * g.nodeRadius);
            if (!std::isfinite(across) || !std::isfinite(down) || across * down > 4.0e6)
                return "Grid has more than four million cells; use a larger nodeRadius";
            // A size of half a cell rounds to 0 and is refused here.
            if (eng::roundHalfEven(across) < 1 || eng::roundHalfEven(down) < 1)
                return "Grid.gridWorldSize is smaller than one cell";
            return "";
        });
}

}  // namespace game
