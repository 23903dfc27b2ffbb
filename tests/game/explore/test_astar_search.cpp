/*
 * Checks the node grid and the fast path search against hand-worked results and against the plain
 * LinearAStar. The grid tests cover construction, bounds, node ownership, neighbour order and
 * distances, on which the search tests then build. A search leaves its costs and parents on the
 * grid's nodes, so a comparison gives the fast and the plain search a grid apiece, made from the
 * same blocked cells, and feeds both the same starts and targets in the same order. Paths are
 * compared as text made from cell coordinates, and after the random searches the nodes of both
 * grids are compared too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/explore/AStarSearch.h"
#include "game/explore/Node.h"
#include "game/explore/NodeGrid.h"
#include "tests/game/explore/LinearAStar.h"

namespace game {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Rows top to bottom are y = 0, 1, ...; '#' is blocked, anything else free.
NodeGrid gridFromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row alone, so the rows must all be as long as that one: the
    // lambda below reads rows[y][x] for x up to sizeX - 1 without a check. An empty list of rows
    // throws here.
    const int sizeX = static_cast<int>(rows.at(0).size());
    const int sizeY = static_cast<int>(rows.size());
    return NodeGrid(
        sizeX, sizeY, [&](int x, int y) { return rows[y][x] != '#'; },
        [](int x, int y) { return eng::Vec2(static_cast<float>(x), static_cast<float>(y)); });
}

// Replaces node pointers by coordinates, because the same cell has a different address in each
// grid and paths from two grids could not be compared otherwise.
Cells cellsOf(const std::vector<Node*>& path) {
    Cells cells;
    for (const Node* node : path) cells.emplace_back(node->gridX, node->gridY);
    return cells;
}

// Keeps the two special outcomes apart: a missing path reads "no path", while a path without
// waypoints becomes an empty text. Comparing these texts also makes a failed check print both
// paths in full.
std::string describe(const std::optional<Cells>& path) {
    if (!path) return "no path";
    std::ostringstream out;
    for (auto [x, y] : *path) out << "(" << x << "," << y << ") ";
    return out.str();
}

// A template because the fast and the plain search share only the shape of findPath, not a base
// class. The start cell is not part of the result, so a search from a cell to itself gives an
// empty list rather than nullopt.
template <class Search>
std::optional<Cells> searchCells(Search& search, NodeGrid& grid, Cell from, Cell to) {
    auto path = search.findPath(grid, &grid.at(from.first, from.second), &grid.at(to.first, to.second));
    if (!path) return std::nullopt;
    return cellsOf(*path);
}

// ---------------------------------------------------------------------------------------------
// The grid itself

TEST(NodeGrid, BuildsEveryCellFromTheFunctionsInColumnsAndRows) {
    // A 10 x 4 world area with cells of size 1 around the origin, as a scene lays it out.
    const float nodeRadius = 0.5f;
    // The centre of cell (0,0) is -5 + 0.5 = -4.5 and -2 + 0.5 = -1.5; that of cell (9,3) is -5 +
    // 9.5 = 4.5 and -2 + 3.5 = 1.5. These values are exact in a float, so the checks below can use
    // plain equality.
    const eng::Vec2 corner(-5.0f, -2.0f);
    NodeGrid grid(
        10, 4, [](int x, int y) { return !(x == 3 && y == 2); },
        [&](int x, int y) {
            return corner + eng::Vec2(x * 2 * nodeRadius + nodeRadius, y * 2 * nodeRadius + nodeRadius);
        });
    ASSERT_EQ(grid.sizeX(), 10);
    ASSERT_EQ(grid.sizeY(), 4);
    EXPECT_EQ(grid.at(0, 0).worldPosition, eng::Vec2(-4.5f, -1.5f));
    EXPECT_EQ(grid.at(9, 3).worldPosition, eng::Vec2(4.5f, 1.5f));
    // Looking at (3,2) and its mirror (2,3) together shows that x and y are not swapped on the way
    // to the walkable function.
    EXPECT_FALSE(grid.at(3, 2).walkable);
    EXPECT_TRUE(grid.at(2, 3).walkable);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 4; ++y) {
            const Node& node = grid.at(x, y);
            EXPECT_EQ(node.gridX, x);
            EXPECT_EQ(node.gridY, y);
            EXPECT_EQ(node.gCost, 0);
            EXPECT_EQ(node.hCost, 0);
            EXPECT_EQ(node.parent, nullptr);
        }
    }
}

TEST(NodeGrid, RejectsBadSizesAndCellsOutsideWithAMessage) {
    auto free = [](int, int) { return true; };
    auto centre = [](int, int) { return eng::Vec2(); };
    EXPECT_THROW(NodeGrid(0, 4, free, centre), std::invalid_argument);
    EXPECT_THROW(NodeGrid(4, -1, free, centre), std::invalid_argument);
    // Both sides are acceptable as positive numbers here; it is their product, 2^28 cells, that
    // has to be refused.
    EXPECT_THROW(NodeGrid(1 << 14, 1 << 14, free, centre), std::invalid_argument);
    EXPECT_THROW(NodeGrid(2, 2, nullptr, centre), std::invalid_argument);

    NodeGrid grid(3, 2, free, centre);
    // One cell just past each of the four sides. The y of (0,2) would still be a legal x in this 3
    // x 2 grid, so it also shows that each coordinate is held against its own size.
    for (Cell outside : {Cell{-1, 0}, Cell{3, 0}, Cell{0, 2}, Cell{0, -1}}) {
        try {
            grid.at(outside.first, outside.second);
            // Reached only when at() did not throw. The failure is recorded without leaving the
            // loop, so the remaining cells are still tried.
            ADD_FAILURE() << "no error for " << outside.first << "," << outside.second;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("outside the 3 x 2 grid"), std::string::npos) << error.what();
        }
    }
}

TEST(NodeGrid, KnowsItsOwnCells) {
    NodeGrid grid = gridFromRows({"...", "..."});
    NodeGrid other = gridFromRows({"...", "..."});
    EXPECT_TRUE(grid.contains(&grid.at(2, 1)));
    // The other grid has the same size and a cell with the same coordinates, so only the address
    // of the node can tell that it is foreign.
    EXPECT_FALSE(grid.contains(&other.at(0, 0)));
    EXPECT_FALSE(grid.contains(nullptr));
}

TEST(NodeGrid, MovingKeepsNodesInPlaceAndEmptiesTheSource) {
    NodeGrid grid = gridFromRows({"...", "..."});
    Node* corner = &grid.at(2, 1);
    NodeGrid moved(std::move(grid));
    // Nodes point to each other through parent, and callers hold Node pointers too. A move that
    // relocated the nodes would leave all of these dangling.
    EXPECT_EQ(&moved.at(2, 1), corner);
    EXPECT_FALSE(grid.inBounds(0, 0));  // NOLINT(bugprone-use-after-move): checked on purpose
    EXPECT_FALSE(grid.contains(corner));
}

struct NeighbourCase {
    const char* name;
    int sizeX, sizeY;
    Cell of;
    Cells expected;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << c.name; }

// Both tests below use this fixture, so one table checks the neighbour list and the bit mask
// against the same expected order.
class NeighbourOrder : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourOrder, ColumnLeftFirstThenRowsUpwardWithinEach) {
    const NeighbourCase& c = GetParam();
    NodeGrid grid(
        c.sizeX, c.sizeY, [](int x, int) { return x != 1; }, [](int, int) { return eng::Vec2(); });
    Cells got;
    // The order matters beyond this test: the plain search appends new cells to its open list in
    // this order, and a full tie on the costs goes to the earlier entry.
    for (const Node* node : grid.GetNeighbours(grid.at(c.of.first, c.of.second)))
        got.emplace_back(node->gridX, node->gridY);
    EXPECT_EQ(got, c.expected);  // blocked column x = 1 is listed: walkability is not tested
}

TEST_P(NeighbourOrder, WalkableBitsMarkTheWalkableNeighboursInTheSameOrder) {
    const NeighbourCase& c = GetParam();
    NodeGrid grid(
        c.sizeX, c.sizeY, [](int x, int) { return x != 1; }, [](int, int) { return eng::Vec2(); });
    const Node& node = grid.at(c.of.first, c.of.second);
    Cells got;
    // Bit k stands for entry k of kNeighbourSteps. The function takes the node's index in nodes(),
    // which is found here by subtracting the address of the first node.
    const unsigned bits = grid.walkableNeighbours(static_cast<std::size_t>(&node - grid.nodes().data()));
    for (std::size_t k = 0; k < NodeGrid::kNeighbourSteps.size(); ++k)
        if (bits & (1u << k))
            got.emplace_back(node.gridX + NodeGrid::kNeighbourSteps[k].dx,
                             node.gridY + NodeGrid::kNeighbourSteps[k].dy);
    Cells expected;
    // Column x = 1 is blocked, so its cells drop out of the expected list. For the cell (1,1) of a
    // 3 x 3 grid, (1,0) and (1,2) go and the six cells of columns 0 and 2 remain in order.
    for (const Cell& cell : c.expected)
        if (cell.first != 1) expected.push_back(cell);
    EXPECT_EQ(got, expected);
}

// The lambda at the end turns each case name into a part of the test name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourOrder,
    testing::Values(
        NeighbourCase{"inside", 3, 3, {1, 1}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        NeighbourCase{"lowCorner", 3, 3, {0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        NeighbourCase{"highCorner", 3, 3, {2, 2}, {{1, 1}, {1, 2}, {2, 1}}},
        NeighbourCase{"edge", 3, 3, {2, 1}, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}}},
        NeighbourCase{"column", 1, 3, {0, 1}, {{0, 0}, {0, 2}}}, NeighbourCase{"single", 1, 1, {0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
    Cell a, b;
    int expected;
};

TEST(NodeGrid, DistanceIsFourteenPerDiagonalAndTenPerStraightStep) {
    // Diagonal steps cover the shorter side and straight steps the rest. From (0,0) to (3,1) that
    // is one diagonal and two straight steps, 14 + 20 = 34; from (2,0) to (0,5) it is two and
    // three, 28 + 30 = 58. Swapped and mirrored pairs show that direction does not count.
    const DistanceCase cases[] = {
        {{0, 0}, {0, 0}, 0},  {{0, 0}, {1, 0}, 10}, {{0, 0}, {1, 1}, 14}, {{0, 0}, {3, 1}, 34},
        {{3, 1}, {0, 0}, 34}, {{0, 3}, {1, 0}, 34}, {{4, 4}, {0, 0}, 56}, {{2, 0}, {0, 5}, 58},
    };
    NodeGrid grid(
        6, 6, [](int, int) { return true; }, [](int, int) { return eng::Vec2(); });
    for (const DistanceCase& c : cases) {
        EXPECT_EQ(NodeGrid::GetDistance(grid.at(c.a.first, c.a.second), grid.at(c.b.first, c.b.second)), c.expected)
            << c.a.first << "," << c.a.second << " to " << c.b.first << "," << c.b.second;
    }
}

// ---------------------------------------------------------------------------------------------
// Hand-worked searches, each run through both the fast search and the plain one.

struct HandCase {
    const char* name;
    std::vector<std::string> rows;
    Cell start, target;
    // The waypoints after the start. Empty cells mean that start and target are the same, nullopt
    // that the target cannot be reached.
    std::optional<Cells> expected;
};
void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class HandSearch : public testing::TestWithParam<HandCase> {};

TEST_P(HandSearch, FastAndPlainFindTheWorkedPath) {
    const HandCase& c = GetParam();
    // Two grids from the same rows, since the second search would otherwise begin with the costs
    // and parents left by the first.
    NodeGrid fastGrid = gridFromRows(c.rows);
    NodeGrid plainGrid = gridFromRows(c.rows);
    AStarSearch fast;
    LinearAStar plain;
    // Each search is held against the worked path instead of against the other, so a mistake
    // common to both would still show.
    EXPECT_EQ(describe(searchCells(fast, fastGrid, c.start, c.target)), describe(c.expected));
    EXPECT_EQ(describe(searchCells(plain, plainGrid, c.start, c.target)), describe(c.expected));
}

// Blocked cells are refused when they come up as neighbours, not when a search starts or ends on
// its own cell. This is why a blocked target is never reached, a blocked start can be walked out
// of, and a blocked start that is also the target gives an empty path. Diagonal steps do not look
// at the two cells beside them, which the squeeze case pins down.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandSearch,
    testing::Values(
        // (0,1) and (2,1) tie on fCost 28 and hCost 14; (0,1) entered the list first, so it is
        // expanded first. The target then enters last with fCost 28 as well, and its smaller
        // hCost puts it before (2,1).
        HandCase{"fullTieTakesEarliestEntry", {"...", ".#.", "..."}, {1, 0}, {1, 2}, Cells{{0, 1}, {1, 2}}},
        // Two routes of cost 74 around a block. (3,4) enters the list from (2,3) at cost 38,
        // before (0,1) does; (2,4) later lowers it to 30, which ties it with (0,1) on fCost 74
        // and hCost 44. Keeping its place in the list, (3,4) goes first: the path takes the lower
        // route.
        HandCase{"costDropKeepsPlaceInList",
                 {".....", ".###.", ".###.", ".#.#.", "....."},
                 {0, 4},
                 {4, 0},
                 Cells{{1, 4}, {2, 4}, {3, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}},
        HandCase{"squeezesDiagonallyBetweenBlockedCells", {".#", "#."}, {0, 0}, {1, 1}, Cells{{1, 1}}},
        HandCase{"wallWithoutGapIsUnreachable", {"..#.", "..#."}, {0, 0}, {3, 1}, std::nullopt},
        HandCase{"blockedTargetIsNeverReached", {"..#"}, {0, 0}, {2, 0}, std::nullopt},
        HandCase{"targetInStartCellGivesNoWaypoint", {"...", "..."}, {1, 1}, {1, 1}, Cells{}},
        HandCase{"blockedStartCellGivesNoWaypointToItself", {"#.."}, {0, 0}, {0, 0}, Cells{}},
        HandCase{"blockedStartIsWalkedOutOf", {"#.."}, {0, 0}, {2, 0}, Cells{{1, 0}, {2, 0}}},
        // Open 10 x 4 field: on equal fCost the smaller hCost pulls the path diagonally first,
        // ahead of straight steps that entered the list earlier.
        HandCase{"tenByFourUpward",
                 {"..........", "..........", "..........", ".........."},
                 {0, 0},
                 {9, 3},
                 Cells{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}},
        HandCase{"tenByFourDownward",
                 {"..........", "..........", "..........", ".........."},
                 {9, 3},
                 {0, 0},
                 Cells{{8, 2}, {7, 1}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AStarSearch, CostsStayOnTheNodesAndTheStartKeepsItsOldCost) {
    // A corridor walked there and back: on the way back every cell still carries the lower cost
    // of the first walk, and must be taken over all the same.
    NodeGrid grid = gridFromRows({"....."});
    AStarSearch search;
    ASSERT_EQ(describe(searchCells(search, grid, {0, 0}, {4, 0})), describe(Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    // Four straight steps of 10 from a start whose cost was still 0.
    EXPECT_EQ(grid.at(4, 0).gCost, 40);
    EXPECT_EQ(grid.at(2, 0).gCost, 20);

    EXPECT_EQ(describe(searchCells(search, grid, {4, 0}, {0, 0})), describe(Cells{{3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    // The start's 40 was not reset, so it shifts the whole second walk.
    EXPECT_EQ(grid.at(4, 0).gCost, 40);
    // Cell (3,0) still held 30 from the first walk. The new cost 40 + 10 = 50 is not lower, but
    // the cell is not in the open list of this search, and that alone is enough for it to be
    // overwritten.
    EXPECT_EQ(grid.at(3, 0).gCost, 50);
    // The start's 40 plus four steps of 10.
    EXPECT_EQ(grid.at(0, 0).gCost, 80);
    EXPECT_EQ(grid.at(0, 0).hCost, 0);
    // The first walk had left (0,0) as the parent here; the way back must turn the link round.
    EXPECT_EQ(grid.at(1, 0).parent, &grid.at(2, 0));
}

TEST(AStarSearch, CountsExpandedNodes) {
    NodeGrid grid = gridFromRows({"..#.", "..#."});
    AStarSearch search;
    ASSERT_TRUE(search.findPath(grid, &grid.at(0, 0), &grid.at(1, 0)));
    const std::uint64_t first = search.lastNodesExpanded();
    // The target counts as expanded when it is taken from the open list, so even a path of one
    // step expands two nodes.
    EXPECT_GE(first, 2u);
    ASSERT_FALSE(search.findPath(grid, &grid.at(0, 0), &grid.at(3, 0)));
    EXPECT_EQ(search.lastNodesExpanded(), 4u);  // the four free cells left of the wall
    EXPECT_EQ(search.counters().searches, 2u);
    // The counters add up over searches, while lastNodesExpanded() tells about the latest one
    // alone.
    EXPECT_EQ(search.counters().nodesExpanded, first + 4);
    search.resetCounters();
    EXPECT_EQ(search.counters().searches, 0u);
}

// Only the fast search is tried here, because LinearAStar has no argument checks. A node from
// another grid is refused even though its coordinates exist in this one.
TEST(AStarSearch, RejectsNodesThatAreNotCellsOfTheGrid) {
    NodeGrid grid = gridFromRows({"..."});
    NodeGrid other = gridFromRows({"..."});
    AStarSearch search;
    struct BadCase {
        Node* start;
        Node* target;
        const char* message;
    };
    const BadCase cases[] = {
        {nullptr, &grid.at(0, 0), "start node is null"},
        {&grid.at(0, 0), nullptr, "target node is null"},
        {&other.at(0, 0), &grid.at(2, 0), "start node is not a cell"},
        {&grid.at(0, 0), &other.at(2, 0), "target node is not a cell"},
    };
    for (const BadCase& c : cases) {
        try {
            search.findPath(grid, c.start, c.target);
            // Runs only if the search accepted the bad node; the loop then goes on with the next
            // case.
            ADD_FAILURE() << "no error, expected: " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Random grids: the fast search must agree with the plain one on every path, on how many nodes
// it expands and on every cost and parent it leaves behind, search after search on one grid.

struct RandomCase {
    int sizeX, sizeY;
    double blockedShare;  // chance of each cell being blocked
    int walls;            // extra straight walls, which make corridors and closed pockets
    int searches;
    // Fixes the number sequence, so a failing case can be run again. The engine gives the same
    // numbers everywhere, but the standard leaves the distributions to the library, so another
    // standard library may build another grid from the same seed.
    std::uint32_t seed;
};
void PrintTo(const RandomCase& c, std::ostream* out) {
    *out << c.sizeX << "x" << c.sizeY << " blocked " << c.blockedShare << " seed " << c.seed;
}

// The result is indexed [x][y], the other way round from the text rows of gridFromRows. The caller
// goes on drawing from the same generator, so one draw more or less in here changes every start
// and target that follows.
std::vector<std::vector<bool>> randomBlocked(const RandomCase& c, std::mt19937& random) {
    std::vector<std::vector<bool>> blocked(c.sizeX, std::vector<bool>(c.sizeY));
    std::bernoulli_distribution cellBlocked(c.blockedShare);
    for (int x = 0; x < c.sizeX; ++x)
        for (int y = 0; y < c.sizeY; ++y) blocked[x][y] = cellBlocked(random);
    std::uniform_int_distribution<int> anyX(0, c.sizeX - 1), anyY(0, c.sizeY - 1);
    for (int wall = 0; wall < c.walls; ++wall) {
        const bool upright = random() % 2 == 0;
        const int x = anyX(random), y = anyY(random);
        // Between 0 and one less than the side, so a single wall always leaves a gap in its row or
        // column. On a side of 20 it covers at most 19 cells, and on a side of 1 it covers none.
        const int length = static_cast<int>(random() % (upright ? c.sizeY : c.sizeX));
        for (int i = 0; i < length; ++i) {
            // A wall that runs over the edge continues on the opposite side: with sizeX 40, a
            // level wall from x = 38 covers 38, 39, 0, 1 and so on. The indices therefore stay in
            // range for every length.
            const int wx = upright ? x : (x + i) % c.sizeX, wy = upright ? (y + i) % c.sizeY : y;
            blocked[wx][wy] = true;
        }
    }
    return blocked;
}

// Mostly free targets; now and then the start's own cell or a blocked one, and starts that are
// sometimes blocked, since the player may stand in a blocked cell.
std::pair<Cell, Cell> randomEnds(const RandomCase& c, const std::vector<std::vector<bool>>& blocked,
                                 std::mt19937& random) {
    std::uniform_int_distribution<int> anyX(0, c.sizeX - 1), anyY(0, c.sizeY - 1);
    auto anyCell = [&](bool wantFree) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The braces fix the order of the two draws as x, then y. In a call with parentheses
            // the compiler could choose the order, and the same seed could give different cells.
            Cell cell{anyX(random), anyY(random)};
            if (!wantFree || !blocked[cell.first][cell.second]) return cell;
        }
        // After a hundred blocked cells in a row it settles for any cell, so a grid with no free
        // cell cannot hang the test. A caller that wants a free cell may thus get a blocked one.
        return Cell{anyX(random), anyY(random)};
    };
    // About one start in eight is taken without looking at whether its cell is blocked.
    const Cell start = anyCell(random() % 8 != 0);
    const unsigned pick = random() % 16;
    // Of the sixteen values, 0 repeats the start, 1 takes any cell, blocked or not, and the other
    // fourteen ask for a free one.
    const Cell target = pick == 0 ? start : anyCell(pick != 1);
    return {start, target};
}

void expectSameNodeState(const NodeGrid& fast, const NodeGrid& plain, const std::string& context) {
    // Parents point into different grids, so they are compared by coordinates. No parent becomes
    // (-1,-1), which no cell can have.
    auto cellOf = [](const Node* node) { return node ? Cell{node->gridX, node->gridY} : Cell{-1, -1}; };
    // Walks both node lists by one index, so the two grids must have the same size. Nodes that the
    // last search did not touch are compared as well, since later searches start from what they
    // hold.
    for (std::size_t i = 0; i < fast.nodes().size(); ++i) {
        const Node& a = fast.nodes()[i];
        const Node& b = plain.nodes()[i];
        if (a.gCost != b.gCost || a.hCost != b.hCost || cellOf(a.parent) != cellOf(b.parent)) {
            ADD_FAILURE() << context << ": node (" << a.gridX << "," << a.gridY << ") fast g=" << a.gCost
                          << " h=" << a.hCost << " plain g=" << b.gCost << " h=" << b.hCost;
            // One difference is enough to report; a 256 x 256 grid could otherwise log 65536 of
            // them.
            return;
        }
    }
}

class RandomGrids : public testing::TestWithParam<RandomCase> {};

TEST_P(RandomGrids, FastSearchMatchesPlainSearchNodeByNode) {
    const RandomCase& c = GetParam();
    std::mt19937 random(c.seed);
    const auto blocked = randomBlocked(c, random);
    auto isWalkable = [&](int x, int y) { return !blocked[x][y]; };
    auto centre = [](int x, int y) { return eng::Vec2(x * 0.5f, y * 0.5f); };
    // Both grids ask the same table, so they differ in nothing but the addresses of their nodes.
    NodeGrid fastGrid(c.sizeX, c.sizeY, isWalkable, centre);
    NodeGrid plainGrid(c.sizeX, c.sizeY, isWalkable, centre);
    // Two fast searchers take turns on one grid, as two path finders of a scene might.
    AStarSearch fast[2];
    LinearAStar plain;
    for (int i = 0; i < c.searches; ++i) {
        const auto [from, to] = randomEnds(c, blocked, random);
        std::ostringstream context;
        context << "search " << i << " from (" << from.first << "," << from.second << ") to (" << to.first << ","
                << to.second << ")";
        // Even searches go to the first searcher and odd ones to the second, so each of them meets
        // costs on the grid that the other has written.
        AStarSearch& searcher = fast[i % 2];
        const auto fastPath = searchCells(searcher, fastGrid, from, to);
        const auto plainPath = searchCells(plain, plainGrid, from, to);
        ASSERT_EQ(describe(fastPath), describe(plainPath)) << context.str();
        // Equal paths alone could hide a different order of expansion; equal counts and equal
        // nodes leave little room for that.
        ASSERT_EQ(searcher.lastNodesExpanded(), plain.lastNodesExpanded()) << context.str();
        expectSameNodeState(fastGrid, plainGrid, context.str());
        // expectSameNodeState only records a failure and returns. Without this exit the differing
        // costs would carry over and every later search might fail as well.
        if (HasFailure()) return;
    }
}

TEST(AStarSearch, OneSearcherServesGridsOfDifferentSizesInTurn) {
    // What one grid's searches leave in the searcher must mean nothing on another grid.
    const RandomCase wide{30, 20, 0.25, 2, 0, 21}, tall{7, 45, 0.2, 1, 0, 22};
    std::mt19937 random(23);
    const auto wideBlocked = randomBlocked(wide, random), tallBlocked = randomBlocked(tall, random);
    auto centre = [](int, int) { return eng::Vec2(); };
    auto makeGrid = [&](const RandomCase& c, const std::vector<std::vector<bool>>& blocked) {
        return NodeGrid(
            c.sizeX, c.sizeY, [&](int x, int y) { return !blocked[x][y]; }, centre);
    };
    NodeGrid fastGrids[2] = {makeGrid(wide, wideBlocked), makeGrid(tall, tallBlocked)};
    NodeGrid plainGrids[2] = {makeGrid(wide, wideBlocked), makeGrid(tall, tallBlocked)};
    AStarSearch fast;
    LinearAStar plain;
    for (int i = 0; i < 40; ++i) {
        // Twenty searches on each grid, switching after every one.
        const int g = i % 2;
        const auto [from, to] = randomEnds(g == 0 ? wide : tall, g == 0 ? wideBlocked : tallBlocked, random);
        ASSERT_EQ(describe(searchCells(fast, fastGrids[g], from, to)),
                  describe(searchCells(plain, plainGrids[g], from, to)))
            << "search " << i;
        expectSameNodeState(fastGrids[g], plainGrids[g], "search " + std::to_string(i));
    }
}

TEST(AStarSearch, AnyOldCostOnTheStartShiftsTheWholeSearchAlike) {
    // The start keeps whatever costs it carries, odd, negative or far from anything the grid
    // would give, and every cost of the search is measured from its gCost.
    struct StartCost {
        int gCost, hCost;
    };
    // The grid has 1200 cells, so no path costs more than 1199 steps of 14, which is 16786. Even
    // from 1 << 30 the costs along a path stay far below the limit of an int.
    const StartCost cases[] = {{0, 0}, {1, 0}, {-37, 5}, {31, -1000}, {1 << 30, 7}, {-(1 << 30), 1 << 29}};
    const RandomCase grid{40, 30, 0.3, 3, 0, 31};
    std::mt19937 random(32);
    const auto blocked = randomBlocked(grid, random);
    auto isWalkable = [&](int x, int y) { return !blocked[x][y]; };
    auto centre = [](int, int) { return eng::Vec2(); };
    NodeGrid fastGrid(grid.sizeX, grid.sizeY, isWalkable, centre);
    NodeGrid plainGrid(grid.sizeX, grid.sizeY, isWalkable, centre);
    AStarSearch fast;
    LinearAStar plain;
    for (const StartCost& c : cases) {
        for (int i = 0; i < 4; ++i) {
            const auto [from, to] = randomEnds(grid, blocked, random);
            // Set again before each search, on both grids alike, because the searches before may
            // have written other costs to this cell. All other cells keep what those searches
            // left.
            for (NodeGrid* g : {&fastGrid, &plainGrid}) {
                g->at(from.first, from.second).gCost = c.gCost;
                g->at(from.first, from.second).hCost = c.hCost;
            }
            const std::string context = "start costs " + std::to_string(c.gCost) + "/" + std::to_string(c.hCost) +
                                        ", search " + std::to_string(i);
            ASSERT_EQ(describe(searchCells(fast, fastGrid, from, to)),
                      describe(searchCells(plain, plainGrid, from, to)))
                << context;
            ASSERT_EQ(fast.lastNodesExpanded(), plain.lastNodesExpanded()) << context;
            expectSameNodeState(fastGrid, plainGrid, context);
        }
    }
}

// Few but varied: thin strips, small dense mazes of pockets, and two large grids whose searches
// run long on the plain version. The 256 x 256 cases keep their targets mostly reachable.
INSTANTIATE_TEST_SUITE_P(Cases, RandomGrids,
                         testing::Values(RandomCase{1, 1, 0.0, 0, 3, 1}, RandomCase{1, 40, 0.1, 0, 12, 2},
                                         RandomCase{40, 1, 0.0, 0, 12, 3}, RandomCase{2, 2, 0.3, 0, 20, 4},
                                         RandomCase{8, 8, 0.45, 0, 60, 5}, RandomCase{17, 5, 0.3, 2, 60, 6},
                                         RandomCase{33, 33, 0.0, 0, 40, 7}, RandomCase{33, 33, 0.4, 0, 60, 8},
                                         RandomCase{64, 64, 0.2, 6, 40, 9}, RandomCase{100, 37, 0.35, 4, 30, 10},
                                         RandomCase{128, 128, 0.1, 12, 16, 11}, RandomCase{256, 256, 0.25, 0, 12, 12},
                                         RandomCase{256, 200, 0.05, 20, 12, 13}, RandomCase{200, 256, 0.3, 40, 12, 14}),
                         [](const auto& info) {
                             const RandomCase& c = info.param;
                             // Gives names such as 33x33_seed7. The seed is needed because 33x33
                             // appears twice, and the share of blocked cells is left out because a
                             // test name may not contain a dot.
                             return std::to_string(c.sizeX) + "x" + std::to_string(c.sizeY) + "_seed" +
                                    std::to_string(c.seed);
                         });

}  // namespace
}  // namespace game
