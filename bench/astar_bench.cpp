// bench-main
// Times the game's A* search (AStarSearch) against the plain version it must match (LinearAStar)
// on generated grids and on the shared benchmark maps, and checks that both find the same cells.
//
//   astar_bench [--maps-dir DIR] [--no-report] [--sample N] [--runs N] [--threads N] [Google Benchmark flags]
//   astar_bench --maps FILE.map FILE.map.scen [more pairs] [--sample N] [--runs N] [--threads N]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/MovingAiMap.h"
#include "bench/SceneGrids.h"
#include "game/explore/AStarSearch.h"
#include "game/explore/Node.h"
#include "game/explore/NodeGrid.h"
#include "tests/game/explore/LinearAStar.h"

namespace {

using game::AStarSearch;
using game::LinearAStar;
using game::Node;
using game::NodeGrid;
namespace fs = std::filesystem;

// One search to run, in cell coordinates. Both cells have to lie inside the map, since searchFor
// looks them up on the grid as they stand.
struct Query {
    int startX, startY, goalX, goalY;
};

/// A map to search on, generated or read from a file, with the start/goal pairs to search for.
struct BenchMap {
    std::string name;
    int width = 0, height = 0;
    std::vector<char> passable;  // row by row
    std::vector<Query> queries;
    int skippedBlockedGoals = 0;  // the game never searches for a blocked target

    // The index matches the row-by-row layout of passable: on a map 64 wide, cell (3, 2) is
    // element 2 * 64 + 3 = 131. Nothing checks the range here, so x and y must be inside the map.
    bool free(int x, int y) const { return passable[static_cast<std::size_t>(y) * width + x] != 0; }
};

struct Options {
    std::size_t sample = 20;  // scenarios per map that the plain version is timed on
    int runs = 5;             // each search of the sample keeps the best of this many runs
    // hardware_concurrency() may return 0 when the count is unknown, so the default is held at one
    // thread or more.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

// Builds a fresh grid from the map's cells, with each node's world position equal to its cell
// coordinates. Searches leave costs on the nodes, so code that compares or times two versions
// calls this once for each of them instead of sharing a grid.
NodeGrid gridOf(const BenchMap& map) {
    return NodeGrid(
        map.width, map.height, [&](int x, int y) { return map.free(x, y); },
        [](int x, int y) { return eng::Vec2(static_cast<float>(x), static_cast<float>(y)); });
}

// ------------------------------------------------------------------------------------------
// Generated maps

BenchMap blankMap(std::string name, int side, char fill) {
    BenchMap map;
    map.name = std::move(name);
    map.width = map.height = side;
    // The fill is the number 1 for a free cell or 0 for a wall, not a character, because free()
    // tests against 0.
    map.passable.assign(static_cast<std::size_t>(side) * side, fill);
    return map;
}

// The same side, percentage and seed give the same map everywhere: the standard fixes the output
// of std::mt19937, and the plain remainder avoids the library distributions, whose results differ
// between implementations.
BenchMap randomObstacles(int side, int blockedPercent, std::uint32_t seed) {
    BenchMap map = blankMap("random" + std::to_string(blockedPercent) + "/" + std::to_string(side), side, 1);
    std::mt19937 random(seed);
    // The remainder runs from 0 to 99, so with blockedPercent 20 the draws 0 to 19 make a wall and
    // 20 to 99 a free cell, which blocks about a fifth of the map.
    for (char& cell : map.passable) cell = static_cast<int>(random() % 100) >= blockedPercent;
    return map;
}

// A perfect maze carved by a depth-first walk: rooms on odd coordinates, one-cell corridors.
// Diagonal steps open no shortcuts in it, since every wall corner is a blocked pillar.
BenchMap maze(int side, std::uint32_t seed) {
    BenchMap map = blankMap("maze/" + std::to_string(side), side, 0);
    std::mt19937 random(seed);
    auto at = [&](int x, int y) -> char& { return map.passable[static_cast<std::size_t>(y) * side + x]; };
    // The outermost cells stay walls. With side 64 the limit is 62, so the last rooms are at 61
    // and columns and rows 62 and 63 remain blocked.
    const int last = side - 2;  // rooms at odd x, y up to here
    std::vector<std::pair<int, int>> stack{{1, 1}};
    at(1, 1) = 1;
    while (!stack.empty()) {
        // This must be a copy: emplace_back below may reallocate the stack, and a reference to its
        // top would then dangle.
        const auto [x, y] = stack.back();
        std::pair<int, int> options[4];
        int count = 0;
        for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
            const int nx = x + dx, ny = y + dy;
            // Only rooms that are still walls are candidates. Entering each room once is what
            // keeps loops out of the maze and leaves a single corridor route between two rooms.
            if (nx >= 1 && nx <= last && ny >= 1 && ny <= last && !at(nx, ny)) options[count++] = {nx, ny};
        }
        // A dead end: step back to the previous room and try its other sides. The walk is over
        // when even the first room has been popped.
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const auto [nx, ny] = options[random() % count];
        // Opens the wall between the two rooms. Going from (1, 1) to (3, 1) clears (2, 1), and
        // then the room itself.
        at((x + nx) / 2, (y + ny) / 2) = 1;
        at(nx, ny) = 1;
        stack.emplace_back(nx, ny);
    }
    return map;
}

// The walkable cells that can be reached from `from` with the search's own steps.
std::vector<Node*> floodFrom(NodeGrid& grid, Node& from, std::vector<char>& seen) {
    // The list is both the result and the queue of a breadth-first walk: cells before next have
    // been expanded, the rest are waiting. The start is taken as walkable without a check, which
    // largestArea makes sure of before calling.
    std::vector<Node*> area{&from};
    // A node's offset from the start of grid.nodes() serves as its index into seen, so seen needs
    // one element per node and from must belong to this very grid.
    seen[&from - grid.nodes().data()] = 1;
    // Walks by index and not by iterator, because push_back inside the loop can move the list's
    // storage.
    for (std::size_t next = 0; next < area.size(); ++next) {
        for (Node* neighbour : grid.GetNeighbours(*area[next])) {
            char& mark = seen[neighbour - grid.nodes().data()];
            if (!neighbour->walkable || mark) continue;
            // Marked when queued, not when expanded; otherwise a cell with several neighbours in
            // the area would be queued several times.
            mark = 1;
            area.push_back(neighbour);
        }
    }
    return area;
}

// The cells of the largest area that the search can cross, so that every query has a path.
std::vector<std::pair<int, int>> largestArea(const BenchMap& map) {
    NodeGrid grid = gridOf(map);
    // Shared by all the floods below, so a cell that belongs to one area does not start another,
    // and the whole scan visits each area once.
    std::vector<char> seen(grid.nodes().size(), 0);
    std::vector<Node*> best;
    for (Node& node : grid.nodes()) {
        if (!node.walkable || seen[&node - grid.nodes().data()]) continue;
        std::vector<Node*> area = floodFrom(grid, node, seen);
        // The strict comparison keeps the first area found when two are equally large, so the
        // result does not waver between runs.
        if (area.size() > best.size()) best.swap(area);
    }
    // Coordinates are returned instead of nodes, since the nodes die with the local grid.
    std::vector<std::pair<int, int>> cells;
    for (const Node* node : best) cells.emplace_back(node->gridX, node->gridY);
    return cells;
}

// Draws start and goal independently from the largest area, so the two may coincide. A fixed seed
// gives the same queries on each run. A map without a walkable cell gets no queries, and the check
// on cells also prevents a remainder by zero.
void addReachableQueries(BenchMap& map, int count, std::uint32_t seed) {
    const auto cells = largestArea(map);
    std::mt19937 random(seed);
    for (int i = 0; i < count && !cells.empty(); ++i) {
        const auto [sx, sy] = cells[random() % cells.size()];
        const auto [gx, gy] = cells[random() % cells.size()];
        map.queries.push_back({sx, sy, gx, gy});
    }
}

// Makes sixteen maps, four kinds at each of four sizes, with 20 queries each. The side is added to
// the seed, so that the sizes of one kind are not drawn from the same random sequence.
std::vector<BenchMap> generatedMaps() {
    std::vector<BenchMap> maps;
    for (int side : {64, 128, 256, 512}) {
        maps.push_back(blankMap("open/" + std::to_string(side), side, 1));
        maps.push_back(randomObstacles(side, 20, 1000 + side));
        maps.push_back(randomObstacles(side, 30, 2000 + side));
        maps.push_back(maze(side, 3000 + side));
    }
    for (BenchMap& map : maps) addReachableQueries(map, 20, 7);
    return maps;
}

// ------------------------------------------------------------------------------------------
// The game's own scene grids, as the real scenes build them

std::vector<BenchMap> sceneMaps() {
    std::vector<BenchMap> maps;
    for (const std::string& scene : bench::walkableScenes()) {
        // A scene that fails to load is noted and left out, and the remaining ones are still read.
        try {
            const bench::SceneGrid grid = bench::loadSceneGrid(scene);
            BenchMap map;
            map.name = "scene/" + scene;
            map.width = grid.width;
            map.height = grid.height;
            map.passable = grid.walkable;
            // Many more touches than the generated maps get: these searches are short.
            addReachableQueries(map, 400, 11);
            maps.push_back(std::move(map));
        } catch (const std::exception& error) {
            std::printf("note: no grid for scene %s: %s\n", scene.c_str(), error.what());
        }
    }
    return maps;
}

// ------------------------------------------------------------------------------------------
// Maps from files

BenchMap loadMapPair(const std::string& mapPath, const std::string& scenPath) {
    const bench::MovingAiMap file = bench::MovingAiMap::load(mapPath);
    BenchMap map;
    map.name = fs::path(mapPath).stem().string();
    map.width = file.width();
    map.height = file.height();
    map.passable.reserve(static_cast<std::size_t>(map.width) * map.height);
    // The rows must be the outer loop, because push_back fills passable in the order that free()
    // indexes it.
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) map.passable.push_back(file.passable(x, y) ? 1 : 0);
    // Scenarios with a blocked goal are counted for the report but not kept, so scenario numbers
    // printed later are positions in the filtered list and not in the .scen file.
    for (const auto& s : file.loadScenarios(scenPath)) {
        if (!map.free(s.goalX, s.goalY))
            ++map.skippedBlockedGoals;
        else
            map.queries.push_back({s.startX, s.startY, s.goalX, s.goalY});
    }
    return map;
}

struct MapPair {
    std::string map, scen;
};

std::vector<MapPair> mapPairsIn(const fs::path& dir) {
    std::vector<MapPair> pairs;
    std::error_code error;
    // With an error_code, a directory that cannot be opened gives an empty iteration in place of
    // an exception.
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (entry.path().extension() != ".map") continue;
        // The suffix is appended to the full name, so arena.map is paired with arena.map.scen.
        // That file's own extension is .scen, so the test above passes over it.
        const fs::path scen = entry.path().string() + ".scen";
        if (fs::exists(scen))
            pairs.push_back({entry.path().string(), scen.string()});
        else
            std::printf("note: %s has no .scen file beside it, skipped\n", entry.path().c_str());
    }
    // Directory order is unspecified; sorting keeps benchmarks and report rows in the same order
    // from run to run.
    std::sort(pairs.begin(), pairs.end(), [](const MapPair& a, const MapPair& b) { return a.map < b.map; });
    return pairs;
}

// Reads every pair, reporting bad ones and going on with the rest.
std::vector<BenchMap> loadPairs(const std::vector<MapPair>& pairs, bool& allRead) {
    std::vector<BenchMap> maps;
    for (const MapPair& pair : pairs) {
        try {
            maps.push_back(loadMapPair(pair.map, pair.scen));
            // A map without queries is dropped and counts as a failed read, since the report would
            // have nothing to time or compare on it.
            if (maps.back().queries.empty()) {
                std::printf("BAD FILE: %s: no scenario with a free goal\n", pair.scen.c_str());
                maps.pop_back();
                allRead = false;
            }
        } catch (const bench::MapFileError& error) {
            std::printf("BAD FILE: %s\n", error.what());
            allRead = false;
        }
    }
    return maps;
}

// ------------------------------------------------------------------------------------------
// Running searches

std::vector<Query> evenSample(const std::vector<Query>& queries, std::size_t count) {
    // With no more queries than asked for, all are kept. registerPair relies on this: it tells a
    // real sample from a full set by comparing the sizes.
    if (queries.size() <= count) return queries;
    std::vector<Query> sample;
    // Spreads the picks over the whole list instead of taking the first ones. For 50 queries and a
    // count of 20 the indices are 0, 2, 5, 7 and so on up to 47.
    for (std::size_t i = 0; i < count; ++i) sample.push_back(queries[i * queries.size() / count]);
    return sample;
}

// Lets one piece of code drive both search versions. The nodes in the returned path point into the
// grid, so a path must not outlive the grid it was found on.
template <class Search>
std::optional<std::vector<Node*>> searchFor(Search& search, NodeGrid& grid, const Query& q) {
    return search.findPath(grid, &grid.at(q.startX, q.startY), &grid.at(q.goalX, q.goalY));
}

int pathCost(const NodeGrid& grid, const Query& q, const std::vector<Node*>& path) {
    int cost = 0;
    // Counting begins at the query's start, so the first leg is included even if the path does not
    // list the start itself. An empty path costs 0.
    const Node* previous = &grid.at(q.startX, q.startY);
    for (const Node* node : path) {
        cost += NodeGrid::GetDistance(*previous, *node);
        previous = node;
    }
    return cost;
}

// Two searches agree when both find no path, or when both paths have the same cells in the same
// order. Coordinates are compared and not pointers, because the paths come from different grids.
bool sameCells(const std::optional<std::vector<Node*>>& a, const std::optional<std::vector<Node*>>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    // The form with both end iterators also compares lengths, so a path that is merely the
    // beginning of the other counts as different.
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [](const Node* x, const Node* y) { return x->gridX == y->gridX && x->gridY == y->gridY; });
}

/// Times of single searches and their totals.
struct Timing {
    std::vector<double> seconds;  // by query: the best time seen
    std::uint64_t expanded = 0;   // in the first run
    long long totalCost = 0;      // of the paths found in the first run
    int unreachable = 0;

    double median() const {
        // Sorts a copy, since the order of seconds ties each time to its query. An even count
        // takes the mean of the middle two: 1, 2, 3 and 10 give 2.5.
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        if (n == 0) return 0;
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double total() const {
        double sum = 0;
        for (double s : seconds) sum += s;
        return sum;
    }
    // Divides the summed best times by the nodes expanded in one pass over the queries. A total of
    // 0.002 s over 10 000 expansions gives 200 ns; with nothing expanded the result is 0.
    double nsPerExpansion() const { return expanded ? total() * 1e9 / static_cast<double>(expanded) : 0; }
};

/// One search version on a grid of its own, timing queries one after another, so that costs stay
/// on the nodes as they do in the game.
template <class Search>
class Timer {
public:
    // The huge starting value makes the first measured time win the std::min in time().
    Timer(const BenchMap& map, std::size_t queries) : grid_(gridOf(map)) { timing_.seconds.assign(queries, 1e30); }

    // Runs one query and keeps its time if it beats the earlier ones for the same index, which
    // must be below the count given to the constructor. Only the search lies between the two clock
    // readings; path cost and counters are worked out afterwards.
    void time(const Query& query, std::size_t index, bool firstRun) {
        const auto begin = std::chrono::steady_clock::now();
        const auto path = searchFor(search_, grid_, query);
        const auto end = std::chrono::steady_clock::now();
        double& best = timing_.seconds[index];
        best = std::min(best, std::chrono::duration<double>(end - begin).count());
        // Expansions, costs and unreachable goals are added once per query; counting repeat runs
        // would multiply them by the number of runs.
        if (!firstRun) return;
        timing_.expanded += search_.lastNodesExpanded();
        if (path)
            timing_.totalCost += pathCost(grid_, query, *path);
        else
            ++timing_.unreachable;
    }
    const Timing& timing() const { return timing_; }

private:
    NodeGrid grid_;
    Search search_;
    Timing timing_;
};

Timing timeFastOnAll(const BenchMap& map) {
    Timer<AStarSearch> fast(map, map.queries.size());
    for (std::size_t i = 0; i < map.queries.size(); ++i) fast.time(map.queries[i], i, true);
    // Returned by value, so the figures are copied out before the timer and its grid are
    // destroyed.
    return fast.timing();
}

// Both versions take turns on each query, so that a busy spell of the machine hits both alike;
// each query keeps its best time of all runs.
std::pair<Timing, Timing> timeBothOn(const BenchMap& map, const std::vector<Query>& sample, int runs) {
    Timer<AStarSearch> fast(map, sample.size());
    Timer<LinearAStar> plain(map, sample.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < sample.size(); ++i) {
            fast.time(sample[i], i, run == 0);
            plain.time(sample[i], i, run == 0);
        }
    }
    return {fast.timing(), plain.timing()};
}

struct Comparison {
    std::size_t compared = 0;
    std::size_t different = 0;
    std::string firstDifference;
};

// Both versions search the same queries in the same order on grids of their own.
Comparison compareRange(const BenchMap& map, const std::vector<Query>& queries, std::size_t from, std::size_t to) {
    NodeGrid fastGrid = gridOf(map), plainGrid = gridOf(map);
    AStarSearch fast;
    LinearAStar plain;
    Comparison result;
    for (std::size_t i = from; i < to; ++i) {
        const Query& q = queries[i];
        ++result.compared;
        if (sameCells(searchFor(fast, fastGrid, q), searchFor(plain, plainGrid, q))) continue;
        if (result.different++ == 0)
            result.firstDifference = "scenario " + std::to_string(i) + " (" + std::to_string(q.startX) + "," +
                                     std::to_string(q.startY) + ") to (" + std::to_string(q.goalX) + "," +
                                     std::to_string(q.goalY) + ")";
    }
    return result;
}

// The plain version is slow on big maps, so the queries are split into parts, one per thread;
// each part still keeps its costs on its own grids from query to query.
Comparison compareAll(const BenchMap& map, unsigned threads) {
    const std::size_t n = map.queries.size();
    // At least one part and at most one per query. With no queries the count is 0: no thread
    // starts, the division by count is not reached, and the totals stay at zero.
    const std::size_t count = std::min<std::size_t>(std::max(1u, threads), n);
    // Sized before the threads start, so the elements do not move and each worker can write its
    // own one without a lock. Ten queries in three parts become 0..3, 3..6 and 6..10, end
    // excluded, which leaves no gap or overlap.
    std::vector<Comparison> parts(count);
    std::vector<std::thread> workers;
    for (std::size_t p = 0; p < count; ++p)
        workers.emplace_back([&, p] { parts[p] = compareRange(map, map.queries, p * n / count, (p + 1) * n / count); });
    // The parts may be read only after their workers have finished.
    for (std::thread& worker : workers) worker.join();
    Comparison total;
    for (const Comparison& part : parts) {
        total.compared += part.compared;
        // Must come before the addition below, which would make the test fail. As parts are
        // visited in query order, the kept text names the lowest differing scenario.
        if (total.different == 0 && part.different > 0) total.firstDifference = part.firstDifference;
        total.different += part.different;
    }
    return total;
}

// ------------------------------------------------------------------------------------------
// The per-map report

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f ms", seconds * 1e3);
    return text;
}

struct MapSummary {
    std::string name;
    bool identical;
    long long totalCost;
    // Medians are in seconds. The fast one covers all queries and the plain one only the sample,
    // so speedUp, which compares both on the sample, is generally not the ratio of these two
    // columns.
    double fastMedian, plainMedian, speedUp, fastNsPerExpansion;
};

MapSummary reportMap(const BenchMap& map, const Options& options) {
    // The comparison comes first and joins its threads before returning, so its workers do not
    // compete with the timings that follow.
    const Comparison comparison = compareAll(map, options.threads);
    const Timing fastAll = timeFastOnAll(map);
    const std::vector<Query> sample = evenSample(map.queries, options.sample);
    const auto [fastSample, plainSample] = timeBothOn(map, sample, options.runs);
    // A fast median of 0 gives a speed-up of 0 in place of a division by zero. Medians of 8 ms for
    // plain and 2 ms for fast give 4.
    const double speedUp = fastSample.median() > 0 ? plainSample.median() / fastSample.median() : 0;

    std::printf("\nmap %s (%d x %d, %zu scenarios", map.name.c_str(), map.width, map.height, map.queries.size());
    if (map.skippedBlockedGoals) std::printf(", %d with a blocked goal left out", map.skippedBlockedGoals);
    std::printf(")\n");
    if (comparison.different == 0)
        std::printf("  identical waypoints: yes, in all %zu scenarios\n", comparison.compared);
    else
        std::printf("  identical waypoints: NO, %zu of %zu scenarios differ, first: %s\n", comparison.different,
                    comparison.compared, comparison.firstDifference.c_str());
    std::printf("  total path cost: %lld (%d scenarios unreachable)\n", fastAll.totalCost, fastAll.unreachable);
    std::printf(
        "  fast:  median %s per search over all %zu scenarios, %.1f nodes expanded per search, %.1f ns per expansion\n",
        milliseconds(fastAll.median()).c_str(), map.queries.size(),
        static_cast<double>(fastAll.expanded) / static_cast<double>(map.queries.size()), fastAll.nsPerExpansion());
    std::printf("  plain: median %s per search over a sample of %zu scenarios, %.1f ns per expansion\n",
                milliseconds(plainSample.median()).c_str(), sample.size(), plainSample.nsPerExpansion());
    std::printf("  speed-up on that sample: %.1fx (fast there: median %s, %.1f ns per expansion)\n", speedUp,
                milliseconds(fastSample.median()).c_str(), fastSample.nsPerExpansion());
    // Shows each map's result as soon as it is done, even when the output goes to a pipe or a
    // file.
    std::fflush(stdout);
    return {map.name, comparison.different == 0, fastAll.totalCost, fastAll.median(), plainSample.median(),
            speedUp,  fastAll.nsPerExpansion()};
}

void printSummary(const std::vector<MapSummary>& summaries) {
    std::printf("\n%-25s %-10s %14s %14s %14s %9s %10s\n", "map", "identical", "total cost", "fast median",
                "plain median", "speed-up", "ns/exp");
    for (const MapSummary& s : summaries)
        std::printf("%-25s %-10s %14lld %14s %14s %8.1fx %10.1f\n", s.name.c_str(), s.identical ? "yes" : "NO",
                    s.totalCost, milliseconds(s.fastMedian).c_str(), milliseconds(s.plainMedian).c_str(), s.speedUp,
                    s.fastNsPerExpansion);
}

// Returns true when every map was read and every search agreed.
bool reportMaps(const std::vector<BenchMap>& maps, const Options& options) {
    std::printf(
        "\nTimes: the fast search once on every scenario; both searches, taking turns, on a sample of %zu "
        "evenly spread scenarios per map (the plain one is slow on the big maps), best of %d runs each. "
        "The speed-up compares the two medians on the sample. The equality check runs both searches on "
        "every scenario.\n",
        options.sample, options.runs);
    std::vector<MapSummary> summaries;
    bool allIdentical = true;
    for (const BenchMap& map : maps) {
        // Each map is reported in full even after an earlier one has differed; the flag only
        // remembers that a difference occurred.
        summaries.push_back(reportMap(map, options));
        allIdentical = allIdentical && summaries.back().identical;
    }
    printSummary(summaries);
    // Reflects agreement only, and is true for an empty list. Whether the files could be read is
    // tracked by the callers in allRead.
    return allIdentical;
}

// ------------------------------------------------------------------------------------------
// Google Benchmark suite: one benchmark runs all its queries once per iteration on one grid.

template <class Search>
void searchQueries(benchmark::State& state, const BenchMap* map, std::vector<Query> queries) {
    // The grid and the search are built before the timed loop and live through all iterations, so
    // setup is not measured and node costs carry over from query to query.
    NodeGrid grid = gridOf(*map);
    Search search;
    std::uint64_t expanded = 0;
    for (auto _ : state) {
        for (const Query& q : queries) {
            auto path = searchFor(search, grid, q);
            // Keeps the optimizer from discarding a search whose path is not used otherwise.
            benchmark::DoNotOptimize(path);
            expanded += search.lastNodesExpanded();
        }
    }
    const double searches = static_cast<double>(queries.size()) * static_cast<double>(state.iterations());
    using benchmark::Counter;
    state.counters["searches"] = static_cast<double>(queries.size());
    // A rate divides the value by the elapsed time, and inverting it gives time per item: 1000
    // searches in 2 s are 500 per second, shown as 2 ms per search.
    state.counters["time/search"] = Counter(searches, Counter::kIsRate | Counter::kInvert);
    state.counters["expanded/search"] = static_cast<double>(expanded) / searches;
    state.counters["time/expansion"] = Counter(static_cast<double>(expanded), Counter::kIsRate | Counter::kInvert);
}

// Registers the searches without running them. The benchmark keeps the map's address but its own
// copy of the queries, so the map must stay in place until RunSpecifiedBenchmarks has returned.
void registerPair(const BenchMap& map, std::size_t sample) {
    const std::vector<Query> few = evenSample(map.queries, sample);
    // The run over all queries exists for the fast version only, and only when the sample leaves
    // some out. A map with 400 queries gets /all and /sample names; one with 20 under the default
    // sample gets plain names such as fast/open/64.
    if (few.size() < map.queries.size())
        benchmark::RegisterBenchmark(("fast/" + map.name + "/all").c_str(), searchQueries<AStarSearch>, &map,
                                     map.queries)
            ->Unit(benchmark::kMillisecond);
    const std::string suffix = few.size() < map.queries.size() ? "/sample" : "";
    benchmark::RegisterBenchmark(("fast/" + map.name + suffix).c_str(), searchQueries<AStarSearch>, &map, few)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("plain/" + map.name + suffix).c_str(), searchQueries<LinearAStar>, &map, few)
        ->Unit(benchmark::kMillisecond);
}

// The shared maps sit beside the repository; the build says where, or else this file's own place
// in <repo>/bench does.
fs::path defaultMapsDir() {
#ifdef WH_SHARED_MAPS_DIR
    return WH_SHARED_MAPS_DIR;
#else
    // For a source at /work/repo/bench/astar_bench.cpp this yields /work/repo/../shared/maps.
    return fs::path(__FILE__).parent_path().parent_path() / ".." / "shared" / "maps";
#endif
}

// Takes "--name VALUE" out of the argument list.
std::optional<std::string> takeOption(int& argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != name) continue;
        if (i + 1 >= argc) throw std::invalid_argument(name + " needs a value");
        std::string value = argv[i + 1];
        // Closes the gap by moving the later arguments two places down. The ranges overlap, which
        // std::copy permits here because the destination starts before the source.
        std::copy(argv + i + 2, argv + argc, argv + i);
        argc -= 2;
        return value;
    }
    return std::nullopt;
}

std::size_t positiveNumber(const std::string& name, const std::string& text) {
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be used up, so 12x is refused after two of its three characters. Empty
    // text, where both lengths are 0, is caught by the test for a value of 0.
    if (used != text.size() || value == 0)
        throw std::invalid_argument(name + " needs a positive number, got '" + text + "'");
    return value;
}

// Takes the options shared by all modes out of the arguments and leaves defaults for those not
// given. This has to happen before main looks at argv[1], so that --runs 3 --maps is recognised
// just like --maps --runs 3.
Options takeOptions(int& argc, char** argv) {
    Options options;
    if (auto sample = takeOption(argc, argv, "--sample")) options.sample = positiveNumber("--sample", *sample);
    if (auto runs = takeOption(argc, argv, "--runs")) options.runs = static_cast<int>(positiveNumber("--runs", *runs));
    if (auto threads = takeOption(argc, argv, "--threads"))
        options.threads = static_cast<unsigned>(positiveNumber("--threads", *threads));
    return options;
}

int runMapsMode(int argc, char** argv, const Options& options) {
    // Leaves out the program name and --maps. An argc of 6 means four files, hence two pairs.
    const int files = argc - 2;
    if (files < 2 || files % 2 != 0) {
        std::fprintf(stderr,
                     "usage: %s --maps FILE.map FILE.map.scen [more pairs] [--sample N] [--runs N] [--threads N]\n",
                     argv[0]);
        return 2;
    }
    std::vector<MapPair> pairs;
    for (int i = 2; i < argc; i += 2) pairs.push_back({argv[i], argv[i + 1]});
    bool allRead = true;
    const std::vector<BenchMap> maps = loadPairs(pairs, allRead);
    const bool allIdentical = reportMaps(maps, options);
    // Status 1 stands for an unreadable file or a differing path, while 2 is kept for wrong usage
    // and exceptions.
    return allRead && allIdentical ? 0 : 1;
}

// Takes "--name" out of the argument list.
bool takeFlag(int& argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != name) continue;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        return true;
    }
    return false;
}

int runSuite(int argc, char** argv, const Options& options) {
    // Both of this program's own arguments must be gone before the library sees the list, because
    // whatever is left over is reported as unrecognized and ends the run.
    const fs::path mapsDir = takeOption(argc, argv, "--maps-dir").value_or(defaultMapsDir().string());
    const bool report = !takeFlag(argc, argv, "--no-report");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const std::vector<BenchMap> generated = generatedMaps();  // the benchmarks point into these
    bool allRead = true;
    std::vector<BenchMap> shared;
    // A missing directory only prints a note and leaves allRead true, so the suite can still
    // succeed without the shared maps.
    if (fs::is_directory(mapsDir))
        shared = loadPairs(mapPairsIn(mapsDir), allRead);
    else
        std::printf("note: no shared maps at %s (give --maps-dir DIR)\n", mapsDir.c_str());
    std::vector<BenchMap> scenes = sceneMaps();
    // Registration starts only after all three lists are complete, since adding a map later could
    // reallocate a list and invalidate the addresses already handed out.
    for (const BenchMap& map : generated) registerPair(map, options.sample);
    for (const BenchMap& map : scenes) registerPair(map, options.sample);
    for (const BenchMap& map : shared) registerPair(map, options.sample);
    std::printf(
        "fast/<map>/all runs every scenario of a shared map; plain/<map>/sample and fast/<map>/sample "
        "run the same %zu evenly spread ones.\n",
        options.sample);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scenes may be moved from only now that the benchmarks using them have run. Generated
    // maps are left out of the report.
    std::vector<BenchMap> reported = std::move(scenes);
    reported.insert(reported.end(), shared.begin(), shared.end());
    // With --no-report, or with no maps to report on, the comparison is skipped and counts as
    // passed, so the exit status then depends on reading the files alone.
    const bool allIdentical = !report || reported.empty() || reportMaps(reported, options);
    return allRead && allIdentical ? 0 : 1;
}

// The report for the game's own scene grids only.
int runScenesMode(const Options& options) {
    const std::vector<BenchMap> scenes = sceneMaps();
    // With no scene grid at all nothing was checked, so this counts as a failure and not as
    // agreement.
    if (scenes.empty()) return 1;
    return reportMaps(scenes, options) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = takeOptions(argc, argv);
        // The mode is chosen from what takeOptions left behind: --maps must come first, --scenes
        // must stand alone, and everything else goes to the benchmark suite.
        if (argc >= 2 && std::string(argv[1]) == "--maps") return runMapsMode(argc, argv, options);
        if (argc == 2 && std::string(argv[1]) == "--scenes") return runScenesMode(options);
        return runSuite(argc, argv, options);
    } catch (const std::exception& error) {
        // Bad option values end up here as well as errors from deeper down; status 2 keeps them
        // apart from a run whose searches differed.
        std::fprintf(stderr, "astar_bench: %s\n", error.what());
        return 2;
    }
}
