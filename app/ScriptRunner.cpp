/*
 * Reads a text script, checks it as a whole and then plays it against the engine, running game
 * frames through a callback. Each line is split into words; parsing turns them into a tree in
 * which a repeat line holds its block and an included file's lines stand in place of the include.
 * Commands live in one table of argument counts, a checker and an action, so a wrong argument is
 * reported before the first command runs. Actions and expectations answer with nothing on success
 * or a message on failure, and the waiting forms poll an expectation between frames. Exit code 2
 * means the script is wrong, 1 that it failed while playing.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptCommands.h"
#include "engine/core/Text.h"

namespace app {
using nlohmann::json;

// Splits a line at white space. A # starts a comment only where a word would begin, so a#b is one
// word; likewise a quote opens a quoted text only at the start of a word. An empty quoted text
// still gives a word, which is how a script passes an empty argument.
std::vector<std::string> tokenize(const std::string& line, std::string* error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash inside quotes takes the next character as it is, so \" does not
                // close the text and \n gives the letter n, not a line break.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    tok += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                tok += line[i++];
            }
            // The unfinished word is still added to the result, so callers have to look at `error`
            // rather than at the words.
            if (!closed && error) *error = "a quoted text is not closed";
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) tok += line[i++];
        }
        out.push_back(tok);
    }
    return out;
}

// The reverse of tokenize for one word: quotes it only when it is empty or holds a character that
// tokenize would treat specially. The text say "hi" becomes "say \"hi\"", which reads back as the
// same single word.
std::string scriptWord(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"#\\") == std::string::npos) return word;
    std::string q = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

namespace {
// Finite numbers only: "inf" would make a wait that never ends.
bool isNumber(const std::string& s) {
    // strtod must consume the whole text, so "3x" and "3 " are refused. An empty text needs its
    // own test, because strtod would stop at once on the terminator and look as if it had read
    // everything.
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}
// Does no checking: "3x" would give 3 and "abc" 0. Callers rely on the argument checks having
// passed before.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
bool inRange(const std::string& s, double lo, double hi) { return isNumber(s) && num(s) >= lo && num(s) <= hi; }
// Whole by value, not by spelling: "5.0" and "1e3" pass as 5 and 1000.
bool isWhole(const std::string& s, double lo, double hi) { return inRange(s, lo, hi) && std::floor(num(s)) == num(s); }
// A value of the settings store: a whole 32-bit number, negative ones too.
bool isStoreValue(const std::string& s) { return isWhole(s, -2147483648.0, 2147483647.0); }
bool isBool(const std::string& s) { return s == "true" || s == "false"; }

// The ranges of a script's numbers: far beyond any real use, small enough that no line can
// keep the game busy for more than hours.
constexpr double kMaxCoordinate = 1e6;     // screen and world points, distances
// These limits are also written out as digits in the messages and usage texts below, so a changed
// limit needs its texts changed with it.
constexpr double kMaxSeconds = 3600;       // waits and timeouts
constexpr double kMaxFrames = 216000;      // an hour at 60 frames a second
constexpr double kMaxRepeat = 10000;       // one repeat block
constexpr double kMaxRepeatProduct = 1e6;  // the counts of nested blocks multiplied
constexpr int kMaxRepeatDepth = 16;
constexpr int kMaxValueDepth = 32;  // nesting of a JSON value in expect-field

// How deeply a JSON text nests its lists and objects (strings skipped).
int jsonDepth(const std::string& s) {
    // Counts brackets without parsing: [1,{"a":[2]}] gives 3. It runs on the raw text, which may
    // not be JSON at all, and a bracket inside a string does not count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            // Skips the escaped character, so that \" inside a string is not taken for its end.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

using Args = std::vector<std::string>;
using Outcome = std::optional<std::string>;

// Checks the arguments against one letter per argument: n a point (coordinate), d a
// distance, t seconds, i a count of frames, w a store value, b a bool, s a text, v a value.
std::string checkTypes(const Args& args, const std::string& types, const std::string& usage) {
    const std::string use = " (usage: " + usage + ")";
    // Stops at the shorter of the two lists: letters for optional arguments that were not given
    // are passed over, and arguments beyond the letters go unchecked. The letter s has no test,
    // since any text will do. Counts are the business of checkArgs, which tests them first.
    for (size_t i = 0; i < args.size() && i < types.size(); ++i) {
        const std::string& a = args[i];
        const char t = types[i];
        if (t == 'n' && !inRange(a, -kMaxCoordinate, kMaxCoordinate))
            return eng::quotedText(a) + " is not a number from -1000000 to 1000000" + use;
        if (t == 'd' && !inRange(a, 0, kMaxCoordinate))
            return eng::quotedText(a) + " is not a number from 0 to 1000000" + use;
        if (t == 't' && !inRange(a, 0, kMaxSeconds))
            return eng::quotedText(a) + " is not a number from 0 to 3600 (seconds)" + use;
        if (t == 'i' && !isWhole(a, 0, kMaxFrames))
            return eng::quotedText(a) + " is not a whole number from 0 to 216000" + use;
        if (t == 'w' && !isStoreValue(a)) return eng::quotedText(a) + " is not a whole 32-bit number" + use;
        if (t == 'b' && !isBool(a)) return eng::quotedText(a) + " is not true or false" + use;
        // Bounds the nesting before the text is turned into JSON, as sameValue calls itself once
        // per level of nested lists.
        if (t == 'v' && jsonDepth(a) > kMaxValueDepth)
            return "the value nests deeper than " + std::to_string(kMaxValueDepth) + " levels" + use;
    }
    return {};
}

eng::ScriptCommand command(int minArgs, int maxArgs, std::string usage, std::string types,
                           std::function<Outcome(const Args&)> run) {
    eng::ScriptCommand c;
    c.minArgs = minArgs;
    c.maxArgs = maxArgs;
    // The checker takes its own copy of `usage`, so it has to be made before the text is moved
    // into the command on the next line.
    c.check = [types, usage](const Args& a) { return checkTypes(a, types, usage); };
    c.usage = std::move(usage);
    c.run = std::move(run);
    return c;
}

// The object a script means by NAME: the first in hierarchy order, active or not.
// A point off the screen seen from the middle of the screen: where the way to it leaves the
// play area (the frame a little inside, below the band of buttons at the top), as a player
// taps towards something beyond the edge.
eng::Vec2 towardsFrame(eng::Vec2 p) {
    constexpr float kLeft = 80, kRight = 1840, kTop = 260, kBottom = 1000;
    const eng::Vec2 c{960, 540};
    const eng::Vec2 d = p - c;
    // `k` shrinks the whole way from the middle, so the direction is kept; the tightest edge wins.
    // For (2720, 980) the way is (1760, 440): the right edge allows 880 / 1760 = 0.5, the bottom
    // is not crossed, and the result is (1840, 760). A point already inside keeps k = 1 and comes
    // back unchanged.
    float k = 1;
    if (d.x < 0 && c.x + d.x < kLeft) k = std::min(k, (c.x - kLeft) / -d.x);
    if (d.x > 0 && c.x + d.x > kRight) k = std::min(k, (kRight - c.x) / d.x);
    if (d.y < 0 && c.y + d.y < kTop) k = std::min(k, (c.y - kTop) / -d.y);
    if (d.y > 0 && c.y + d.y > kBottom) k = std::min(k, (kBottom - c.y) / d.y);
    return c + d * k;
}

eng::SceneObject* findAny(eng::Engine& e, const std::string& name) {
    // A name with a slash is tried as a path first. If no object lies there, the search below
    // still compares the whole text with plain object names, so an object whose own name holds a
    // slash can be found.
    if (name.find('/') != std::string::npos)
        if (auto* o = e.world().findPath(name)) return o;
    eng::SceneObject* found = nullptr;
    e.world().visitAll([&](eng::SceneObject& o) {
        if (o.name() == name && !o.isDestroyed()) found = &o;
        return found == nullptr;
    });
    return found;
}

// A value in a message: valid UTF-8 (a field or a script may hold other bytes), not too long.
std::string shown(const json& j) { return eng::shortText(j.dump(-1, ' ', false, json::error_handler_t::replace), 400); }

// Reads "field", "field.length", "field[2]", "field.sub" out of a field's JSON value.
std::optional<json> navigate(json v, const std::string& rest, std::string& err) {
    // Each round takes one step, ".key" or "[n]", and replaces `v` by what it leads to. For the
    // rest "[2].x" the first round picks entry 2 and the second its member x. An empty rest
    // returns the value unchanged.
    size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] == '.') {
            size_t j = rest.find_first_of(".[", i + 1);
            std::string key = rest.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1);
            // "length" means the size only on lists and strings; on an object it is looked up as
            // an ordinary key by the next branch. A string's length is counted in bytes.
            if (key == "length" && (v.is_array() || v.is_string()))
                v = v.is_array() ? v.size() : v.get<std::string>().size();
            else if (v.is_object() && v.contains(key))
                v = v[key];
            else {
                err = "no " + eng::quotedText(key) + " in " + shown(v);
                return std::nullopt;
            }
            i = j == std::string::npos ? rest.size() : j;
        } else if (rest[i] == '[') {
            size_t j = rest.find(']', i);
            if (j == std::string::npos) {
                err = "missing ]";
                return std::nullopt;
            }
            size_t idx = std::strtoul(rest.substr(i + 1, j - i - 1).c_str(), nullptr, 10);
            if (!v.is_array() || idx >= v.size()) {
                err = "no entry [" + std::to_string(idx) + "] in " + shown(v);
                return std::nullopt;
            }
            v = v[idx];
            i = j + 1;
        } else {
            err = "bad field path";
            return std::nullopt;
        }
    }
    return v;
}

bool sameValue(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        double a = actual.get<double>(), b = expected.get<double>();
        // The tolerance is 0.0001 up to an expected size of 1 and grows with the expected value
        // above that: an expected 100 accepts 99.99 to 100.01. This lets a decimal number in a
        // script match a field held as a float.
        return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i)
            if (!sameValue(actual[i], expected[i])) return false;
        return true;
    }
    // Anything else has to be equal exactly, and that includes numbers inside objects, for which
    // the tolerance above does not apply.
    return actual == expected;
}

// The arguments of an "until-" form without its trailing timeout.
std::vector<std::string> untilArgs(const std::vector<std::string>& args, int maxArgs) {
    // Only an argument beyond the expectation's own maximum is a timeout; with as many or fewer,
    // all of them belong to the expectation.
    if (static_cast<int>(args.size()) > maxArgs) return {args.begin(), args.end() - 1};
    return args;
}

json parseExpected(const std::string& s) {
    // With exceptions off, a text that is not JSON comes back as discarded and is then taken as a
    // plain string. So 3 is a number, true a bool and MainScene a string. A string of digits has
    // to carry JSON quotes of its own, written "\"3\"" in a script, since tokenize removes the
    // outer pair.
    json j = json::parse(s, nullptr, false);
    if (j.is_discarded()) return json(s);
    return j;
}
}  // namespace

ScriptRunner::ScriptRunner(eng::Engine& engine, std::function<void()> runFrame)
    : engine_(engine), runFrame_(std::move(runFrame)) {
    // The built-ins go in first because emplace leaves an existing entry alone; the other way
    // round, add() would replace an engine command of the same name.
    addBuiltins();
    // The engine layers' commands (for example the audio layer's "expect-sound") join the
    // same table; a built-in keeps its name.
    for (const auto& [name, c] : eng::ScriptCommands::all()) commands_.emplace(name, c);
}

const eng::ScriptCommand* ScriptRunner::find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

// Tests the number of arguments before calling the command's checker, so checkers may index the
// required arguments without a test of their own. A command's own entry in the table comes first;
// the derived until- form is tried only when there is none.
std::string ScriptRunner::checkArgs(const ScriptLine& l) const {
    const int n = static_cast<int>(l.args.size());
    const eng::ScriptCommand* c = find(l.command);
    if (!c && l.command.rfind("until-", 0) == 0) {
        // Every "expect-X ARGS" without its own until-form also comes as "until-X ARGS [TIMEOUT]".
        const eng::ScriptCommand* base = find("expect-" + l.command.substr(6));
        if (!base) return "unknown command " + eng::quotedText(l.command);
        // Dropping the seven characters of "expect-" from the usage text leaves the rest to follow
        // "until-". One argument more than the expectation's maximum is allowed, for the timeout,
        // so an expectation with optional arguments needs all of them given before a timeout can
        // follow.
        if (n > base->maxArgs + 1 || n < base->minArgs) return "usage: until-" + base->usage.substr(7) + " [TIMEOUT]";
        if (n == base->maxArgs + 1 && !inRange(l.args.back(), 0, kMaxSeconds))
            return "the timeout must be a number from 0 to 3600 (seconds)";
        const Args inner = untilArgs(l.args, base->maxArgs);
        return base->check ? base->check(inner) : std::string();
    }
    if (!c) return "unknown command " + eng::quotedText(l.command);
    if (n < c->minArgs || n > c->maxArgs) return "usage: " + c->usage;
    return c->check ? c->check(l.args) : std::string();
}

namespace {
bool isOpening(const std::string& command) { return command == "start" || command == "start-store"; }

// A whole number from 0 to 2^64 - 1 in decimal digits.
std::optional<uint64_t> seedOf(const std::string& s) {
    // Digits only, as strtoull would also take a sign or leading spaces. Twenty digits can still
    // exceed 64 bits, which errno reports afterwards.
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return static_cast<uint64_t>(v);
}

// One opening line into `out`; "" or what is wrong with it.
std::string openingLine(const std::string& command, const Args& a, ScriptOpening& out) {
    if (command == "start-store") {
        // Set even without a key: a bare start-store asks for an empty store, which differs from a
        // script that says nothing about the store. Further lines add keys, and a repeated key
        // keeps the last value.
        out.setsStore = true;
        if (a.empty()) return {};
        if (a.size() != 2 || !isStoreValue(a[1]))
            return "usage: start-store [KEY VALUE] (a whole 32-bit number; no KEY for an empty store)";
        out.store[a[0]] = static_cast<int>(num(a[1]));
        return {};
    }
    const std::string use = "usage: start SCENE [seed N] [fps F]";
    if (out.scene) return "only one start line";
    // The scene plus pairs of option and value makes an odd count, so an even one means a value is
    // missing.
    if (a.empty() || a[0].empty() || a.size() % 2 == 0) return use;
    out.scene = a[0];
    for (size_t i = 1; i + 1 < a.size(); i += 2) {
        // The second test refuses a repeated option: for "seed 1 seed 2" the second pair falls
        // through to the usage message.
        if (a[i] == "seed" && !out.seed) {
            out.seed = seedOf(a[i + 1]);
            if (!out.seed) return eng::quotedText(a[i + 1]) + " is not a whole number from 0 to 18446744073709551615";
        } else if (a[i] == "fps" && !out.fps) {
            if (!inRange(a[i + 1], 1, 1000)) return eng::quotedText(a[i + 1]) + " is not a number from 1 to 1000";
            out.fps = num(a[i + 1]);
        } else
            return use;
    }
    return {};
}
}  // namespace

ScriptResult ScriptRunner::readFile(const std::string& path, std::string& text) {
    std::error_code ec;
    if (path.empty()) return {2, "the script path is empty"};
    if (!std::filesystem::is_regular_file(path, ec))
        return {2, path + ":0: not a script file (missing, a folder or not a regular file)"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {2, path + ":0: cannot open the script"};
    std::stringstream buf;
    buf << in.rdbuf();
    text = buf.str();
    return {0, {}};
}

// Reads the leading start and start-store lines without running anything, so that the caller can
// learn scene, seed, frame rate and store before it builds the engine. Reading ends at the first
// other command. An unreadable line also ends it, with success, because parse() meets the same
// line again and reports it.
ScriptResult ScriptRunner::readOpening(const std::string& fileName, const std::string& text, ScriptOpening& out) {
    out = {};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // getline leaves the carriage return of a Windows line ending, which would otherwise reach
        // the end of an unclosed quoted text and the messages.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string err;
        const auto tokens = tokenize(raw, &err);
        if (!err.empty() || !eng::isValidUtf8(raw)) break;  // parse() names it
        if (tokens.empty()) continue;
        if (!isOpening(tokens[0])) break;
        if (std::string what = openingLine(tokens[0], Args(tokens.begin() + 1, tokens.end()), out); !what.empty())
            return {2, fileName + ":" + std::to_string(lineNo) + ": " + what};
    }
    return {0, {}};
}

ScriptResult ScriptRunner::parse(const std::string& fileName, const std::string& text) {
    ScriptOpening opening;
    // The opening is read again here just to report its errors, and the result is dropped:
    // applying it is up to the caller. Since parseInto skips those lines, a mistake in them would
    // go unnoticed without this step.
    if (ScriptResult r = readOpening(fileName, text, opening); r.exitCode != 0) return r;
    file_ = fileName;
    lines_.clear();
    // Writes straight into lines_, so after a failure the part read so far may remain there. Call
    // run() only when parse() gave exit code 0.
    return parseInto(fileName, text, lines_, 1, 0);
}

namespace {
// The text of an included script, or an error message.
std::optional<std::string> readScript(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return "not a script file (missing, a folder or not a regular file)";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open it";
    std::stringstream buf;
    buf << in.rdbuf();
    text = buf.str();
    return std::nullopt;
}
}  // namespace

// Appends the checked lines of one text to `out` and calls itself for an include. `runsAbove`
// carries how often the place of the include is repeated, so the limit on nested repeats holds
// across files; `depth` is 0 for the main script.
ScriptResult ScriptRunner::parseInto(const std::string& fileName, const std::string& text, std::vector<ScriptLine>& out,
                                     double runsAbove, int depth) {
    // The lines of one file share its name, which lets a failure while playing name the included
    // file rather than the main script.
    const auto file = std::make_shared<const std::string>(fileName);
    // A line other than an opening one came; an included piece has no opening lines of its own.
    bool opened = depth > 0;
    // The innermost open block is on top and new lines go there. These are pointers into vectors,
    // which stay valid because a parent list gets no new lines until its open block has been
    // closed and popped.
    std::vector<std::vector<ScriptLine>*> stack{&out};
    std::vector<int> openedAt;
    std::vector<double> runs{runsAbove};  // how often a line at this depth runs: the enclosing counts multiplied
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](int line, const std::string& what) {
        return ScriptResult{2, fileName + ":" + std::to_string(line) + ": " + what};
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (!eng::isValidUtf8(raw)) return fail(lineNo, "the line is not valid UTF-8 text");
        std::string err;
        auto tokens = tokenize(raw, &err);
        if (!err.empty()) return fail(lineNo, err);
        if (tokens.empty()) continue;
        if (isOpening(tokens[0])) {
            if (opened) return fail(lineNo, tokens[0] + " lines come first, before any other command");
            continue;  // read by readOpening
        }
        opened = true;
        ScriptLine l;
        l.file = file;
        l.line = lineNo;
        l.command = tokens[0];
        l.args.assign(tokens.begin() + 1, tokens.end());
        if (l.command == "repeat") {
            // The six arguments are the count, the word while, and OBJECT COMPONENT FIELD VALUE. A
            // count is required here too and serves as the upper bound of rounds.
            const bool whileForm = l.args.size() == 6 && l.args[1] == "while";
            if ((l.args.size() != 1 && !whileForm) || !isWhole(l.args[0], 0, kMaxRepeat))
                return fail(lineNo,
                            "usage: repeat N (a whole number from 0 to 10000) [while OBJECT COMPONENT FIELD VALUE], "
                            "then lines, then end");
            if (static_cast<int>(openedAt.size()) >= kMaxRepeatDepth)
                return fail(lineNo, "repeat blocks nest deeper than " + std::to_string(kMaxRepeatDepth) + " levels");
            l.repeat = static_cast<int>(num(l.args[0]));
            // A repeat 1000 inside a repeat 1000 gives exactly 1000000 and is allowed; 1001 in
            // place of one of them is refused. Under a repeat 0 the product is 0, but the lines
            // inside are still checked.
            if (runs.back() * l.repeat > kMaxRepeatProduct)
                return fail(lineNo, "nested repeats would run their lines more than 1000000 times");
            runs.push_back(runs.back() * l.repeat);
            // The line moves into its final place first; the block pointer taken next must point
            // at the stored line's body, not at that of the local `l`.
            stack.back()->push_back(std::move(l));
            stack.push_back(&stack.back()->back().body);
            openedAt.push_back(lineNo);
            continue;
        }
        if (l.command == "end") {
            if (!l.args.empty()) return fail(lineNo, "end takes nothing after it");
            // Block starts are counted per file, so an included file cannot close a repeat opened
            // by the file that includes it, nor leave one open for it.
            if (openedAt.empty()) return fail(lineNo, "end without repeat");
            stack.pop_back();
            openedAt.pop_back();
            runs.pop_back();
            continue;
        }
        if (l.command == "include") {
            if (l.args.size() != 1 || l.args[0].empty()) return fail(lineNo, "usage: include FILE");
            // Also what stops a script that includes itself, directly or through another file.
            if (depth + 1 > kMaxIncludeDepth)
                return fail(lineNo, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
            // An include is relative to the file that names it, not to the working directory:
            // "../lib/b.txt" in scripts/a.txt leads to lib/b.txt. An absolute path replaces the
            // folder altogether.
            const std::filesystem::path dir = std::filesystem::path(fileName).parent_path();
            const std::string path = (dir / l.args[0]).lexically_normal().string();
            std::string included;
            if (auto why = readScript(path, included))
                return fail(lineNo, "cannot include " + eng::quotedText(l.args[0]) + ": " + *why);
            // The included lines go into the innermost open block, so an include inside a repeat
            // is read once and played as often as the lines around it.
            ScriptResult r = parseInto(path, included, *stack.back(), runs.back(), depth + 1);
            if (r.exitCode != 0) return r;
            continue;
        }
        if (std::string what = checkArgs(l); !what.empty()) return fail(lineNo, what);
        stack.back()->push_back(std::move(l));
    }
    // Names the innermost block that is still open, which may not be the one whose end was
    // forgotten.
    if (!openedAt.empty()) return fail(openedAt.back(), "repeat without end");
    return {0, {}};
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
    std::string text;
    if (ScriptResult r = readFile(path, text); r.exitCode != 0) return r;
    ScriptResult r = parse(path, text);
    if (r.exitCode != 0) return r;
    return run();
}

ScriptResult ScriptRunner::run() {
    const ScriptLine* failed = nullptr;
    if (auto err = executeBlock(lines_, failed)) {
        // A failed line knows its own file, which differs from file_ for included lines.
        const std::string& where = failed && failed->file ? *failed->file : file_;
        return {1, where + ":" + std::to_string(failed ? failed->line : 0) + ": " + *err};
    }
    return {0, {}};
}

// Plays lines in order and stops at the first failure. The innermost call sets `failed` to the
// line at fault; the calls around it pass the message up unchanged, so a failure in a repeat names
// the line inside it.
std::optional<std::string> ScriptRunner::executeBlock(const std::vector<ScriptLine>& lines, const ScriptLine*& failed) {
    for (const auto& l : lines) {
        if (l.command == "repeat") {
            // "while OBJECT COMPONENT FIELD VALUE": each round first checks that the field still has it.
            const bool whileForm = l.args.size() == 6;
            const Args condition = whileForm ? Args(l.args.begin() + 2, l.args.end()) : Args{};
            for (int i = 0; i < l.repeat; ++i) {
                // fieldIs answers with a message when the field does not match. Here that ends the
                // loop and not the script, and the same goes for an object, component or field
                // that cannot be found.
                if (whileForm && fieldIs(condition)) break;
                if (auto err = executeBlock(l.body, failed)) return err;
            }
            continue;
        }
        if (auto err = execute(l)) {
            failed = &l;
            return err;
        }
    }
    return std::nullopt;
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) runFrame_();
}

// Press and release each get a frame of their own; with both in front of one frame, the game would
// not run between them. A tap therefore costs two frames.
void ScriptRunner::tapAt(float x, float y) {
    engine_.input().press({x, y});
    runFrame_();
    engine_.input().release();
    runFrame_();
}

std::optional<std::string> ScriptRunner::until(double timeout,
                                               const std::function<std::optional<std::string>()>& check) {
    // Wall time: a script waits out a time the game spends away too.
    const double end = engine_.clock().wallTime() + timeout;
    // Checked once before any frame runs, so something that already holds takes no game time. With
    // a timeout of 0 a failing check is reported at once, without a frame. The message is that of
    // the latest check and so shows the state at the end of the wait.
    std::optional<std::string> last = check();
    while (last) {
        if (engine_.clock().wallTime() >= end) return *last + " (after waiting " + std::to_string(timeout) + " s)";
        runFrame_();
        last = check();
    }
    return std::nullopt;
}

// Looks the command up in the same order as checkArgs, so a line plays in the form in which it was
// checked. The two have to change together.
std::optional<std::string> ScriptRunner::execute(const ScriptLine& l) {
    if (const eng::ScriptCommand* c = find(l.command)) return c->run(l.args);
    const eng::ScriptCommand* base =
        l.command.rfind("until-", 0) == 0 ? find("expect-" + l.command.substr(6)) : nullptr;
    if (!base) return "unknown command " + eng::quotedText(l.command);
    const Args inner = untilArgs(l.args, base->maxArgs);
    const double timeout = static_cast<int>(l.args.size()) > base->maxArgs ? num(l.args.back()) : kDefaultTimeout;
    return until(timeout, [&] { return base->run(inner); });
}

namespace {
float fnum(const std::string& s) { return static_cast<float>(num(s)); }
double timeoutAt(const Args& a, size_t i) { return a.size() > i ? num(a[i]) : ScriptRunner::kDefaultTimeout; }
}  // namespace

// Like the other checks below, gives nothing when the expectation holds and a message when it does
// not. That form lets the expect- and until- commands share it.
Outcome ScriptRunner::sceneIs(const std::string& name) const {
    const std::string& now = engine_.scenes().activeSceneName();
    if (now == name) return std::nullopt;
    return "expected scene " + eng::quotedText(name) + ", got " + eng::quotedText(now);
}

Outcome ScriptRunner::storeIs(const std::string& key, const std::string& value) const {
    auto& s = engine_.store();
    std::string got = s.has(key) ? std::to_string(s.get(key)) : "none";
    // Both sides are compared as text after the wanted number has been brought to plain digits, so
    // "5.0" matches a stored 5. A missing key reads as none and is thus different from a stored 0.
    if (got == (value == "none" ? "none" : std::to_string(static_cast<long long>(num(value))))) return std::nullopt;
    return "expected store " + eng::quotedText(key) + " = " + value + ", got " + got;
}

Outcome ScriptRunner::nearIs(const Args& a) const {
    const std::string& name = a[0];
    eng::SceneObject* o = findAny(engine_, name);
    if (!o)
        return "expected object " + eng::quotedText(name) + " near (" + a[1] + ", " + a[2] + "), got no such object";
    eng::Vec3 p = o->transform().position();
    // Distance in x and y, with z left out; the tolerance itself still counts as near. An object
    // at (3, 4) is within 5 of (0, 0).
    float d = std::hypot(p.x - fnum(a[1]), p.y - fnum(a[2]));
    if (d <= fnum(a[3])) return std::nullopt;
    return "expected " + eng::quotedText(name) + " within " + a[3] + " of (" + a[1] + ", " + a[2] + "), got " +
           eng::toString(p);
}

Outcome ScriptRunner::activeIs(const std::string& name, bool want) const {
    eng::SceneObject* o = findAny(engine_, name);
    // A missing object counts as not active, so expect-active NAME false also passes when there is
    // no such object.
    bool is = o && o->activeInHierarchy();
    if (is == want) return std::nullopt;
    return "expected " + eng::quotedText(name) + " active " + (want ? "true" : "false") + ", got " +
           (o ? (is ? "true" : "false") : std::string("no such object"));
}

Outcome ScriptRunner::fieldIs(const Args& a) const {
    eng::SceneObject* o = findAny(engine_, a[0]);
    if (!o) return "expected object " + eng::quotedText(a[0]) + ", got no such object";
    return fieldOf(*o, a);
}

// Reads a field of a component as JSON. The result is a variant because a field's value may itself
// be a string: the std::string side means an error and the json side a value.
std::variant<json, std::string> ScriptRunner::readField(eng::SceneObject& o, const std::string& obj,
                                                        const std::string& comp, const std::string& field) {
    eng::Component* cc = o.getComponentByName(comp);
    if (!cc) return "expected a " + eng::shortText(comp) + " on " + eng::quotedText(obj) + ", got none";
    // Separates the field's own name from the way into it: "cells[2].x" gives the head "cells",
    // and "[2].x" is left to navigate().
    size_t cut = field.find_first_of(".[");
    std::string head = field.substr(0, cut);
    const eng::FieldBinding* fb = cc->type() ? cc->type()->field(head) : nullptr;
    json whole;
    if (fb)
        whole = fb->write(static_cast<const void*>(cc));
    else if (head == "enabled")
        whole = cc->enabled();  // every component has these two
    else if (head == "isActiveAndEnabled")
        whole = cc->isActiveAndEnabled();
    else
        return "expected a field " + eng::quotedText(head) + " of " + comp + ", got none";
    std::string err;
    auto v = navigate(whole, cut == std::string::npos ? "" : field.substr(cut), err);
    if (!v) return "expected " + comp + "." + eng::shortText(field) + ", got " + err;
    return *v;
}

std::variant<json, std::string> ScriptRunner::expectedValue(const std::string& value) const {
    // "@OBJECT:COMPONENT:FIELD" is what another field holds now: a player that remembers
    // what the game showed it.
    if (value.size() < 2 || value[0] != '@') return parseExpected(value);
    // For "@Board:Grid:cells[2]" the colons are at 6 and 11, which gives the object Board, the
    // component Grid and the field cells[2]. Everything after the second colon belongs to the
    // field. Without a first colon the second search is skipped and the message below results.
    const size_t c1 = value.find(':', 1), c2 = c1 == std::string::npos ? c1 : value.find(':', c1 + 1);
    if (c2 == std::string::npos) return "expected a value @OBJECT:COMPONENT:FIELD, got " + eng::quotedText(value);
    const std::string obj = value.substr(1, c1 - 1);
    eng::SceneObject* o = findAny(engine_, obj);
    if (!o)
        return "expected an object " + eng::quotedText(obj) + " to read " + eng::quotedText(value) + " from, got none";
    return readField(*o, obj, value.substr(c1 + 1, c2 - c1 - 1), value.substr(c2 + 1));
}

Outcome ScriptRunner::fieldOf(eng::SceneObject& o, const Args& a) const {
    const std::string &obj = a[0], &comp = a[1], &field = a[2];
    auto actual = readField(o, obj, comp, field);
    if (auto* err = std::get_if<std::string>(&actual)) return *err;
    // Worked out anew on each call, so while until-field waits, a value given with @ follows the
    // other field from frame to frame.
    auto expected = expectedValue(a[3]);
    if (auto* err = std::get_if<std::string>(&expected)) return *err;
    const json& v = std::get<json>(actual);
    const json& want = std::get<json>(expected);
    if (sameValue(v, want)) return std::nullopt;
    return "expected " + obj + " " + comp + "." + eng::shortText(field) + " = " + shown(want) + ", got " + shown(v);
}

Outcome ScriptRunner::logHas(const std::string& text) {
    if (eng::Log::contains(text)) return std::nullopt;
    return "expected a log line containing " + eng::quotedText(text) + ", got none";
}

// Splits the words of until-all into expectations and checks each as if it stood alone. It serves
// both the check, which passes no `out`, and the run, which collects the commands with their
// arguments. On false, `what` holds the reason.
bool ScriptRunner::allParts(const Args& a, std::vector<std::pair<const eng::ScriptCommand*, Args>>* out,
                            std::string* what, double* timeout) const {
    std::vector<Args> parts(1);
    for (const std::string& w : a) {
        // Quotes are gone by now, so a quoted "and" separates parts too and cannot be an argument
        // here.
        if (w == "and")
            parts.emplace_back();
        else
            parts.back().push_back(w);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        Args& p = parts[i];
        const eng::ScriptCommand* c = p.empty() ? nullptr : find(p[0]);
        if (!c || p[0].rfind("expect-", 0) != 0) {
            *what = "until-all: part " + std::to_string(i + 1) + " must be an expect- command (usage: until-all " +
                    "EXPECT ARGS and EXPECT ARGS ... [TIMEOUT])";
            return false;
        }
        Args args(p.begin() + 1, p.end());
        const bool last = i + 1 == parts.size();
        // The last number is a timeout only if it is one more than the last expectation can take.
        // In "expect-scene MainScene 5" the command takes one argument, so 5 is the timeout; a
        // final number within the maximum stays an argument.
        if (last && static_cast<int>(args.size()) == c->maxArgs + 1 && isNumber(args.back())) {
            if (!inRange(args.back(), 0, kMaxSeconds)) {
                *what = "until-all: the timeout must be a number from 0 to 3600";
                return false;
            }
            if (timeout) *timeout = num(args.back());
            args.pop_back();
        }
        const int n = static_cast<int>(args.size());
        if (n < c->minArgs || n > c->maxArgs) {
            *what = "until-all: usage: " + c->usage;
            return false;
        }
        if (c->check)
            if (std::string bad = c->check(args); !bad.empty()) {
                *what = "until-all: " + bad;
                return false;
            }
        if (out) out->emplace_back(c, std::move(args));
    }
    return true;
}

// Passes a command that acts on the engine directly, not through touches or keys, to the hook, so
// that a recording can contain it. scriptWord quotes the arguments where needed, so the line reads
// back as the same words. Without a hook nothing happens.
void ScriptRunner::noted(const std::string& command, const Args& a) const {
    if (!note_) return;
    std::string line = command;
    for (const std::string& w : a) line += " " + scriptWord(w);
    note_(line);
}

void ScriptRunner::add(const std::string& name, eng::ScriptCommand c) { commands_[name] = std::move(c); }

void ScriptRunner::addBuiltins() {
    // Wraps a step that cannot fail into the form the table wants, answering success after it has
    // run.
    auto done = [](auto&& step) {
        return [step](const Args& a) -> Outcome {
            step(a);
            return std::nullopt;
        };
    };
    add("wait", command(1, 1, "wait SECONDS", "t", done([this](const Args& a) {
                            // The tiny allowance keeps rounding in the summed frame times from
                            // adding a frame: 0.1 s at 60 frames a second is six frames, even if
                            // the sum ends a hair short of it.
                            const double end = engine_.clock().wallTime() + num(a[0]);
                            while (engine_.clock().wallTime() + 1e-9 < end) runFrame_();
                        })));
    add("frames", command(1, 1, "frames N", "i", done([this](const Args& a) { frames(static_cast<int>(num(a[0]))); })));
    add("tap", command(2, 2, "tap X Y", "nn", done([this](const Args& a) { tapAt(fnum(a[0]), fnum(a[1])); })));
    // press, move and release run no frame themselves, so a script can build a drag from them with
    // its own frames or waits in between. Without a frame in between, the game does not run
    // between one and the next.
    add("press", command(2, 2, "press X Y", "nn", done([this](const Args& a) {
                             engine_.input().press({fnum(a[0]), fnum(a[1])});
                         })));
    add("move", command(2, 2, "move X Y", "nn", done([this](const Args& a) {
                            engine_.input().move({fnum(a[0]), fnum(a[1])});
                        })));
    add("release", command(0, 0, "release", "", done([this](const Args&) { engine_.input().release(); })));
    add("tap-object", command(1, 1, "tap-object NAME", "s", [this](const Args& a) -> Outcome {
            eng::SceneObject* o = findAny(engine_, a[0]);
            if (!o || !o->activeInHierarchy())
                return "expected an active object " + eng::quotedText(a[0]) + " to tap, got " +
                       (o ? "an inactive one" : "no such object");
            std::optional<eng::Vec2> p;
            // The modules are asked in turn and the first one that can place the object on the
            // screen decides the point.
            for (auto& m : engine_.modules())
                if ((p = m->screenPointOf(*o))) break;
            if (!p)
                return "expected " + eng::quotedText(a[0]) +
                       " to be on screen, got no screen point (no camera or widget)";
            tapAt(p->x, p->y);
            return std::nullopt;
        }));
    add("tap-if",
        command(4, 6, "tap-if NAME COMPONENT FIELD VALUE [DX DY]", "sssvnn", [this](const Args& a) -> Outcome {
            // A player who taps what it sees: the first active NAME whose field matches,
            // DX, DY world units from its position (towards it, at the edge of the screen,
            // when it lies beyond); with none to see, the same two frames pass.
            eng::SceneObject* target = nullptr;
            // fieldOf gives nothing on a match, hence the negation. It reads just the first four
            // arguments, so DX and DY do no harm, and an object of that name without the component
            // is passed over.
            engine_.world().visitAll([&](eng::SceneObject& o) {
                if (o.name() == a[0] && !o.isDestroyed() && o.activeInHierarchy() && !fieldOf(o, a)) target = &o;
                return target == nullptr;
            });
            auto& toScreen = engine_.screen().worldToScreen;
            std::optional<eng::Vec2> p;
            if (target && toScreen) {
                const eng::Vec3 at = target->transform().position();
                const float dx = a.size() > 4 ? fnum(a[4]) : 0, dy = a.size() > 5 ? fnum(a[5]) : 0;
                p = toScreen(eng::Vec3(at.x + dx, at.y + dy, 0));
            }
            if (p) {
                // What lies on the screen and under no button is tapped where it is (the top
                // row of a game's board too); the rest towards it, inside the play area.
                const bool onScreen = p->x >= 0 && p->x <= 1920 && p->y >= 0 && p->y <= 1080;
                // A point on the screen but under a widget goes through towardsFrame as well,
                // which moves it only if it lies outside the play area.
                const eng::Vec2 q = onScreen && !engine_.input().isOverWidget(*p) ? *p : towardsFrame(*p);
                tapAt(q.x, q.y);
            } else {
                // As many frames as tapAt runs, so the script's timing does not depend on whether
                // there was something to tap.
                frames(2);
            }
            return std::nullopt;
        }));
    add("tap-world", command(2, 2, "tap-world X Y", "nn", [this](const Args& a) -> Outcome {
            // The conversion is a callable that may be unset, and it may also give no point; both
            // end in the message about the camera.
            auto& toScreen = engine_.screen().worldToScreen;
            std::optional<eng::Vec2> p;
            if (toScreen) p = toScreen(eng::Vec3(fnum(a[0]), fnum(a[1]), 0));
            if (!p) return "expected a main camera to tap (" + a[0] + ", " + a[1] + ") through, got none";
            tapAt(p->x, p->y);
            return std::nullopt;
        }));
    // As with tapAt, key down and key up each get a frame, so the game runs once with the key
    // held.
    add("key", command(1, 1, "key NAME", "s", done([this](const Args& a) {
                           engine_.input().keyPress(a[0]);
                           runFrame_();
                           engine_.input().keyRelease(a[0]);
                           runFrame_();
                       })));
    add("key-down",
        command(1, 1, "key-down NAME", "s", done([this](const Args& a) { engine_.input().keyPress(a[0]); })));
    add("key-up", command(1, 1, "key-up NAME", "s", done([this](const Args& a) { engine_.input().keyRelease(a[0]); })));
    // The game goes away (focus lost, minimised) and comes back, from the next frame on.
    add("focus-lost", command(0, 0, "focus-lost", "",
                              done([this](const Args&) { engine_.setInFront(false, "the script's focus-lost"); })));
    add("focus-gained", command(0, 0, "focus-gained", "",
                                done([this](const Args&) { engine_.setInFront(true, "the script's focus-gained"); })));
    add("until-scene", command(1, 2, "until-scene NAME [TIMEOUT]", "st", [this](const Args& a) {
            return until(timeoutAt(a, 1), [&] { return sceneIs(a[0]); });
        }));
    add("expect-scene", command(1, 1, "expect-scene NAME", "s", [this](const Args& a) { return sceneIs(a[0]); }));

    // The store's value is a whole 32-bit number or "none".
    auto storeCommand = [](int minArgs, int maxArgs, std::string usage, std::string types,
                           std::function<Outcome(const Args&)> run) {
        eng::ScriptCommand c = command(minArgs, maxArgs, std::move(usage), std::move(types), std::move(run));
        // The type letters cannot express "a number or none", so the first checker is kept inside
        // a second one that adds this rule. Reading a[1] relies on checkArgs having tested the
        // argument count before.
        c.check = [typed = c.check](const Args& a) {
            if (std::string what = typed(a); !what.empty()) return what;
            if (a[1] != "none" && !isStoreValue(a[1]))
                return std::string("the value must be a whole 32-bit number or none");
            return std::string();
        };
        return c;
    };
    add("expect-store",
        storeCommand(2, 2, "expect-store KEY VALUE|none", "sv", [this](const Args& a) { return storeIs(a[0], a[1]); }));
    add("until-store", storeCommand(2, 3, "until-store KEY VALUE|none [TIMEOUT]", "svt", [this](const Args& a) {
            return until(timeoutAt(a, 2), [&] { return storeIs(a[0], a[1]); });
        }));
    add("set-store", command(2, 2, "set-store KEY VALUE", "sw", done([this](const Args& a) {
                                 engine_.store().set(a[0], static_cast<int>(num(a[1])));
                                 // Reported after the change, so a recording carries the value
                                 // along; load-delay and load-scene below do the same.
                                 noted("set-store", a);
                             })));
    add("expect-near",
        command(4, 4, "expect-near NAME X Y TOLERANCE", "snnd", [this](const Args& a) { return nearIs(a); }));
    add("until-near", command(4, 5, "until-near NAME X Y TOLERANCE [TIMEOUT]", "snndt",
                              [this](const Args& a) { return until(timeoutAt(a, 4), [&] { return nearIs(a); }); }));
    add("expect-log", command(1, 1, "expect-log TEXT", "s", [](const Args& a) { return logHas(a[0]); }));
    add("expect-no-log", command(1, 1, "expect-no-log TEXT", "s", [](const Args& a) -> Outcome {
            if (eng::Log::contains(a[0]))
                return "expected no log line containing " + eng::quotedText(a[0]) + ", got one";
            return std::nullopt;
        }));
    add("until-log", command(1, 2, "until-log TEXT [TIMEOUT]", "st",
                             [this](const Args& a) { return until(timeoutAt(a, 1), [&] { return logHas(a[0]); }); }));
    add("expect-active", command(2, 2, "expect-active NAME true|false", "sb",
                                 [this](const Args& a) { return activeIs(a[0], a[1] == "true"); }));
    add("until-active", command(2, 3, "until-active NAME true|false [TIMEOUT]", "sbt", [this](const Args& a) {
            return until(timeoutAt(a, 2), [&] { return activeIs(a[0], a[1] == "true"); });
        }));
    add("expect-field", command(4, 4, "expect-field OBJECT COMPONENT FIELD VALUE", "sssv",
                                [this](const Args& a) { return fieldIs(a); }));
    add("until-field", command(4, 5, "until-field OBJECT COMPONENT FIELD VALUE [TIMEOUT]", "sssvt",
                               [this](const Args& a) { return until(timeoutAt(a, 4), [&] { return fieldIs(a); }); }));
    // Several expectations that must hold in the same frame: the parts are joined by "and";
    // a number after the last part is the timeout.
    eng::ScriptCommand all;
    // The table cannot know how many words the parts need, so the counts here are wide and
    // allParts does the real checking.
    all.minArgs = 1;
    all.maxArgs = 999;
    all.usage = "until-all EXPECT ARGS and EXPECT ARGS ... [TIMEOUT]";
    all.check = [this](const Args& a) -> std::string {
        std::string what;
        if (!allParts(a, nullptr, &what)) return what;
        return {};
    };
    all.run = [this](const Args& a) -> Outcome {
        std::vector<std::pair<const eng::ScriptCommand*, Args>> parts;
        double timeout = kDefaultTimeout;
        std::string what;
        // Splits the words again for the run, this time keeping the parts and the timeout. The
        // default timeout stands unless the line gives one.
        if (!allParts(a, &parts, &what, &timeout)) return what;
        // One check asks all parts without running a frame in between, so they have to hold
        // together; the first that fails gives the message.
        return until(timeout, [&]() -> Outcome {
            for (auto& [c, args] : parts)
                if (Outcome o = c->run(args)) return o;
            return std::nullopt;
        });
    };
    add("until-all", all);
    add("screenshot", command(1, 1, "screenshot FILE", "s", [this](const Args& a) -> Outcome {
            bool ok = false;
            // The render setting is put back after the modules have been asked, whether or not a
            // picture was written, so a screenshot does not change how the script goes on.
            const bool wasEnabled = engine_.renderEnabled();
            for (auto& m : engine_.modules())
                if ((ok = m->screenshot(a[0]))) break;
            engine_.setRenderEnabled(wasEnabled);
            if (!ok) return "expected a screenshot in " + a[0] + ", got none (no renderer, see the log)";
            return std::nullopt;
        }));
    add("dump", command(0, 0, "dump", "", done([this](const Args&) {
                            json d;
                            d["scene"] = engine_.scenes().activeSceneName();
                            d["clockScale"] = engine_.clock().scale();
                            d["frame"] = engine_.clock().frameCount();
                            d["gameTime"] = engine_.clock().gameTime();
                            d["realTime"] = engine_.clock().realTime();
                            d["store"] = json::object();
                            for (auto& [k, v] : engine_.store().values()) d["store"][k] = v;
                            d["log"] = json::array();
                            const auto& lines = eng::Log::lines();
                            // Just the last 30 log lines. The size is tested first because the
                            // subtraction is unsigned and would wrap for a shorter log.
                            for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
                                d["log"].push_back(lines[i]);
                            std::printf("%s\n", d.dump(2, ' ', false, json::error_handler_t::replace).c_str());
                            // Flushed at once, so the dump is there even if the program ends
                            // abnormally later on.
                            std::fflush(stdout);
                        })));
    add("load-delay", command(1, 1, "load-delay SECONDS", "t", done([this](const Args& a) {
                                  engine_.scenes().setSimulatedLoadSeconds(num(a[0]));
                                  noted("load-delay", a);
                              })));
    add("load-scene", command(1, 1, "load-scene NAME", "s", done([this](const Args& a) {
                                  engine_.scenes().loadScene(a[0]);
                                  noted("load-scene", a);
                              })));
    add("echo", command(0, 99, "echo TEXT...", "", done([](const Args& a) {
                            std::string s;
                            for (auto& x : a) s += (s.empty() ? "" : " ") + x;
                            eng::Log::info("script: " + s);
                        })));
}

}  // namespace app
