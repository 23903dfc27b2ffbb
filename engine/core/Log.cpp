/*
 * Funnels every message through write, which adds the level's prefix, echoes the line and appends
 * it to one shared state that the queries read. Searches therefore see the prefixes too, and only
 * the lines still kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    std::deque<std::string> lines;
    size_t written = 0;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    std::string text;
    switch (level) {
        case LogLevel::Info:
            text = std::string(line);
            break;
        case LogLevel::Warning:
            text = "warning: " + std::string(line);
            break;
        case LogLevel::Error:
            text = "error: " + std::string(line);
            break;
    }
    // Must come before the push, which moves the text away.
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
    s.lines.push_back(std::move(text));
    // Drops the oldest line once the limit is passed; written still counts it.
    if (s.lines.size() > capacity()) s.lines.pop_front();
    ++s.written;
}

bool Log::contains(std::string_view text) { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
int Log::count(std::string_view text) {
    int n = 0;
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

const std::deque<std::string>& Log::lines() { return state().lines; }
size_t Log::written() { return state().written; }
// The echo setting is kept.
void Log::clear() {
    state().lines.clear();
    state().written = 0;
}
void Log::setEcho(bool on) { state().echo = on; }

}  // namespace eng
