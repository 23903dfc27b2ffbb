// The engine log: every line goes to standard error and is kept in memory, so that
// tests and scripts can ask whether the game said something.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// Process-wide log. Lines are kept (the newest `capacity()` of them) for tests and scripts.
class Log {
public:
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    /// True when any kept line contains `text`.
    static bool contains(std::string_view text);
    /// Number of kept lines that contain `text`.
    static int count(std::string_view text);
    /// The kept lines, oldest first.
    static const std::deque<std::string>& lines();
    /// Total number of lines written since the last clear (kept or not).
    static size_t written();
    static void clear();
    /// Standard error echo on or off (tests switch it off to keep their output short).
    static void setEcho(bool on);
    static size_t capacity() { return 20000; }
};

}  // namespace eng
