// Reads a JSON text from a file the game is given, without ever throwing: a syntax error, a
// number beyond the range of a double ("1e400") or a value nested too deeply is a message
// that says where in the document it is.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

/// How deeply a data file may nest lists and objects (the game's own go about 10 deep).
constexpr int kMaxJsonDepth = 256;

/// The parsed document, or nullopt and `error` ("at objects[2].position[0]: a number beyond
/// the range of a double: 1e400", or the parser's message with its line and column).
std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string& error, int maxDepth = kMaxJsonDepth);

}  // namespace eng
