/*
 * Reads a grid map, and the start/goal pairs that belong to it, from text streams, refusing input
 * that does not fit instead of repairing it. The load functions only open the file and pass the
 * stream on to the parse functions. A map is read in two steps, header then rows, which share the
 * stream position and a running line number, so the rows must follow directly after the header.
 * Scenarios are parsed by a finished map because each is checked against its size. Errors leave as
 * MapFileError with the source name in front, so a caller never gets a partly filled map or list.
 */
#include "bench/MovingAiMap.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace bench {

namespace {

std::string lineAt(const std::string& source, int lineNumber) {
    return source + ":" + std::to_string(lineNumber) + ": ";
}

// Some copies end their lines with "\r\n"; the format never needs trailing blanks.
void trimRight(std::string& text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

// File text as it may be quoted in a message: control and non-ASCII bytes shown as '?', and
// cut short, so that a binary file gives a readable line.
std::string quoted(const std::string& text) {
    std::string shown;
    // Bytes above 127 fail this test whether char is signed (they are negative) or unsigned (they
    // lie beyond '~').
    for (char c : text.substr(0, 60)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > 60) shown += "...";
    return "'" + shown + "'";
}

// The whole text has to be the number: "12x", "1.5", "+3", an empty text and a value too large for
// int all give nullopt. A minus sign is accepted, so callers check the range themselves.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// An unknown letter gives nullopt rather than "blocked", so that readRows() can report it with its
// row and column.
std::optional<bool> terrainPassable(char cell) {
    switch (cell) {
        case '.':
        case 'G':
        case 'S':
            return true;
        case '@':
        case 'O':
        case 'T':
        case 'W':
            return false;
        default:
            return std::nullopt;
    }
}

std::ifstream openOrThrow(const std::string& path) {
    // Binary mode leaves line ends as they are on every platform; trimRight() removes the '\r'
    // later.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MapFileError(path + ": cannot open the file");
    return in;
}

// -1 stands for "not given yet"; it cannot clash with a real side, which is at least 1.
struct Header {
    int width = -1;
    int height = -1;
};

int sideFromHeader(const std::string& word, const std::string& value, const std::string& where) {
    const std::optional<int> side = wholeNumber(value);
    // The upper limit also bounds the memory readRows() reserves: at most 8192 x 8192 cells of one
    // byte, 64 MiB.
    if (!side || *side < 1 || *side > MovingAiMap::kMaxSide)
        throw MapFileError(where + word + " must be a whole number from 1 to " + std::to_string(MovingAiMap::kMaxSide) +
                           ", got " + quoted(value));
    return *side;
}

// The header is "type ...", "height H", "width W" and finally "map"; the order of the first
// three is not relied on.
Header readHeader(std::istream& in, const std::string& source, int& lineNumber) {
    Header header;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        trimRight(line);
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string word, value, extra;
        // Words the line does not have stay empty, which the checks below use to tell one, two and
        // more words apart.
        words >> word >> value >> extra;
        const std::string where = lineAt(source, lineNumber);
        if (word == "map" && value.empty()) {
            if (header.width < 0 || header.height < 0)
                throw MapFileError(where + "'map' comes before both 'height' and 'width' are given");
            // The "map" line has been consumed, so the stream now stands at the first row.
            return header;
        }
        if (value.empty() || !extra.empty())
            throw MapFileError(where + "expected 'type', 'height', 'width' or 'map', got " + quoted(line));
        // A repeated entry replaces the earlier one. "type" may have any value and may be missing,
        // but "map" followed by a second word ends up as an unknown entry.
        if (word == "height")
            header.height = sideFromHeader(word, value, where);
        else if (word == "width")
            header.width = sideFromHeader(word, value, where);
        else if (word != "type")
            throw MapFileError(where + "unknown header entry " + quoted(word));
    }
    throw MapFileError(source + ": the file ends before the 'map' line");
}

}  // namespace

MovingAiMap MovingAiMap::load(const std::string& path) {
    std::ifstream in = openOrThrow(path);
    return parse(in, path);
}

MovingAiMap MovingAiMap::parse(std::istream& in, const std::string& source) {
    int lineNumber = 0;
    const Header header = readHeader(in, source, lineNumber);
    MovingAiMap map(header.width, header.height);
    // The constructor sets only the size; passable() may not be used until this has filled the
    // cells.
    map.readRows(in, source, lineNumber);
    return map;
}

// Exactly `height_` rows are read; whatever follows them is not part of the map.
void MovingAiMap::readRows(std::istream& in, const std::string& source, int& lineNumber) {
    passable_.reserve(static_cast<std::size_t>(width_) * height_);
    std::string row;
    for (int y = 0; y < height_; ++y) {
        if (!std::getline(in, row))
            throw MapFileError(source + ": the map has " + std::to_string(y) + " rows, the header says " +
                               std::to_string(height_));
        ++lineNumber;
        // No terrain letter is a blank, so trimming cannot remove a cell. Unlike in the header, an
        // empty line is not skipped: it is a row of 0 cells and is refused.
        trimRight(row);
        const std::string where = lineAt(source, lineNumber);
        // Rows of exactly this width are what make the index y * width + x in passable() right: on
        // a map 5 wide, column 2 of row 1 is cell 7.
        if (static_cast<int>(row.size()) != width_)
            throw MapFileError(where + "row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                               " cells, the header says " + std::to_string(width_));
        for (int x = 0; x < width_; ++x) {
            const std::optional<bool> free = terrainPassable(row[x]);
            if (!free)
                throw MapFileError(where + "unknown terrain " + quoted(std::string(1, row[x])) + " in column " +
                                   std::to_string(x));
            passable_.push_back(*free ? 1 : 0);
        }
    }
}

std::vector<MovingAiMap::Scenario> MovingAiMap::loadScenarios(const std::string& path) const {
    std::ifstream in = openOrThrow(path);
    return parseScenarios(in, path);
}

std::vector<MovingAiMap::Scenario> MovingAiMap::parseScenarios(std::istream& in, const std::string& source) const {
    std::vector<Scenario> scenarios;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        trimRight(line);
        if (line.empty()) continue;
        if (line.rfind("version", 0) == 0) {
            const std::string version = line.substr(7);
            if (lineNumber != 1 || (version != " 1" && version != " 1.0"))
                throw MapFileError(lineAt(source, lineNumber) + "expected 'version 1' as the first line, got " +
                                   quoted(line));
            continue;
        }
        scenarios.push_back(scenarioFrom(line, lineAt(source, lineNumber)));
    }
    if (scenarios.empty()) throw MapFileError(source + ": no scenarios in the file");
    return scenarios;
}

// bucket, map path, width, height, start x, start y, goal x, goal y, optimal length: tab
// separated, so a map path may hold spaces; files without tabs are split at blanks.
MovingAiMap::Scenario MovingAiMap::scenarioFrom(const std::string& line, const std::string& where) const {
    std::vector<std::string> fields;
    const char separator = line.find('\t') != std::string::npos ? '\t' : ' ';
    std::istringstream parts(line);
    // Empty fields are dropped, so several blanks in a row separate only once.
    for (std::string field; std::getline(parts, field, separator);)
        if (!field.empty()) fields.push_back(field);
    if (fields.size() != 9) throw MapFileError(where + "expected 9 fields, found " + std::to_string(fields.size()));
    int numbers[7];
    // Leaves out field 1, the map path, and field 8, the optimal length, which need not be a whole
    // number. Numbers 0 to 6 are then bucket, width, height, start x, start y, goal x and goal y.
    const int columns[7] = {0, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; ++i) {
        const std::optional<int> number = wholeNumber(fields[columns[i]]);
        if (!number)
            throw MapFileError(where + "field " + std::to_string(columns[i] + 1) +
                               " is not a whole number: " + quoted(fields[columns[i]]));
        numbers[i] = *number;
    }
    // The size is the only check that the scenario belongs to this map; the path in the line is
    // not compared.
    if (numbers[1] != width_ || numbers[2] != height_)
        throw MapFileError(where + "scenario is for a " + std::to_string(numbers[1]) + " x " +
                           std::to_string(numbers[2]) + " map, this map is " + std::to_string(width_) + " x " +
                           std::to_string(height_));
    const Scenario scenario{numbers[0], numbers[3], numbers[4], numbers[5], numbers[6]};
    // The lower bounds matter because wholeNumber() lets negative values through. Only the
    // position is checked, not whether the cell is passable.
    auto onMap = [&](int x, int y) { return x >= 0 && x < width_ && y >= 0 && y < height_; };
    if (!onMap(scenario.startX, scenario.startY) || !onMap(scenario.goalX, scenario.goalY))
        throw MapFileError(where + "start or goal lies outside the map");
    return scenario;
}

}  // namespace bench
