// A grid map and its start/goal scenarios, read from the plain-text .map and .scen files of the
// public grid path-finding benchmark sets, for measuring the game's A* search on them.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

/// Raised for a file that cannot be read or does not follow the format; the message names the
/// file and, where it helps, the line.
class MapFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MovingAiMap {
public:
    /// One start/goal pair; x is the column and y the row, (0, 0) the top-left cell.
    struct Scenario {
        int bucket = 0;
        int startX = 0, startY = 0;
        int goalX = 0, goalY = 0;
    };

    /// The largest width or height accepted; real maps stay far below it.
    static constexpr int kMaxSide = 8192;

    /// Reads a map file. Throws MapFileError.
    static MovingAiMap load(const std::string& path);
    /// Reads a map from `in`; `source` names it in error messages. Throws MapFileError.
    static MovingAiMap parse(std::istream& in, const std::string& source);

    /// Reads the scenarios of this map from a .scen file; every scenario must lie on the map.
    /// Throws MapFileError.
    std::vector<Scenario> loadScenarios(const std::string& path) const;
    std::vector<Scenario> parseScenarios(std::istream& in, const std::string& source) const;

    int width() const { return width_; }
    int height() const { return height_; }
    /// '.', 'G' and 'S' are passable; '@', 'O', 'T' and 'W' are not.
    bool passable(int x, int y) const { return passable_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    MovingAiMap(int width, int height) : width_(width), height_(height) {}

    void readRows(std::istream& in, const std::string& source, int& lineNumber);
    Scenario scenarioFrom(const std::string& line, const std::string& where) const;

    int width_;
    int height_;
    std::vector<char> passable_;  // row by row
};

}  // namespace bench
