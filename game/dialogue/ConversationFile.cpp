/*
 * Turns a writer's text file and the shared speakers table into one Dialogue record. read() splits
 * the reference, has parse() break the whole file into conversations, picks the one whose key
 * matches, then looks up each line's speaker in the table for its portrait and bubbles. Problems
 * are thrown as eng::FieldError, and line numbers are carried along in the parsed data so that
 * even a fault found after parsing can point at the writer's line.
 */
#include "game/dialogue/ConversationFile.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/JsonText.h"

namespace game {
namespace {

// Drops the carriage return too: std::getline cuts only at the newline, and the file is read in
// binary, so lines with Windows endings would otherwise keep it.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string readFile(const std::string& path, const std::string& what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw eng::FieldError("no " + what + " " + path);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// The key of a heading: its text without the leading #s, up to " — ".
std::string headingKey(const std::string& line) {
    // parse() passes a trimmed line starting with "## " or "### ", so something other than #
    // always follows and the search cannot fail. "## Event 0 — goodbye in the yard" becomes "Event
    // 0".
    std::string s = line.substr(line.find_first_not_of('#'));
    const auto dash = s.find(" — ");
    if (dash != std::string::npos) s = s.substr(0, dash);
    return trim(s);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Who speaks: the portrait (null for the narrator) and the two bubble pictures.
struct Speaker {
    eng::json portrait;
    eng::json bubble;
};

struct Speakers {
    // The table's path, kept for error messages.
    std::string file;
    std::string player;
    std::map<std::string, Speaker> byName;
};

// Checks the shape of the table up front, so read() can index both bubble pictures without
// testing. Whether the player's name is itself among the speakers is not checked here; it shows
// when read() looks that name up.
Speakers readSpeakers(const std::string& path) {
    Speakers s;
    s.file = path;
    std::string error;
    std::optional<eng::json> parsed = eng::parseJsonText(readFile(path, "speakers table"), error);
    if (!parsed) throw eng::FieldError(path + ": not valid JSON: " + error);
    const eng::json doc = std::move(*parsed);
    // The order matters: a key is looked up only after the tests before it have shown that the
    // document is an object and holds that key.
    if (!doc.is_object() || !doc.contains("player") || !doc["player"].is_string() || !doc.contains("speakers") ||
        !doc["speakers"].is_object())
        throw eng::FieldError(
            path + ": expected {\"player\": NAME, \"speakers\": {NAME: {\"portrait\": ..., \"bubble\": [..]}}}");
    s.player = doc["player"].get<std::string>();
    for (auto it = doc["speakers"].begin(); it != doc["speakers"].end(); ++it) {
        const eng::json& v = it.value();
        if (!v.is_object() || !v.contains("portrait") || !v.contains("bubble") || !v["bubble"].is_array() ||
            v["bubble"].size() != 2)
            throw eng::FieldError(path + ": speaker \"" + it.key() +
                                  "\" needs \"portrait\" (a sprite or null) and \"bubble\" (two sprites)");
        s.byName[it.key()] = Speaker{v["portrait"], v["bubble"]};
    }
    return s;
}

}  // namespace

// Walks the text line by line in two states, outside and inside a fence. Outside, only headings of
// two or three #s and opening fences count, so other text can serve as notes; inside, each line
// that is not blank must be spoken by someone. The first fault ends the parse with an exception.
std::vector<ConversationFile::Conversation> ConversationFile::parse(const std::string& text, const std::string& file) {
    std::vector<Conversation> out;
    std::string heading;
    int headingLine = 0;
    bool headingUsed = false;
    bool inFence = false;
    int fenceLine = 0;
    std::istringstream in(text);
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        const std::string line = trim(raw);
        if (!inFence) {
            if (line.rfind("```", 0) == 0) {
                if (heading.empty()) throw eng::FieldError(at(file, n) + "a conversation needs a heading above it");
                if (headingUsed)
                    throw eng::FieldError(at(file, n) + "a second conversation under \"" + heading +
                                          "\"; give it a heading of its own");
                inFence = true;
                fenceLine = n;
                // One heading owns one fence; the flag falls again at the next heading.
                headingUsed = true;
                Conversation c;
                c.key = heading;
                c.lineNumber = n;
                // Words after the three backticks name the opening speakers, split at white space,
                // so a name containing a space cannot be given here.
                c.opening = words(line.substr(3));
                // Runs before the new entry is added, so it compares with earlier conversations
                // only. A repeated heading is refused only once a fence opens under it.
                for (const auto& other : out)
                    if (other.key == heading)
                        throw eng::FieldError(at(file, headingLine) + "the heading \"" + heading + "\" is used twice");
                out.push_back(std::move(c));
            } else if (line.rfind("## ", 0) == 0 || line.rfind("### ", 0) == 0) {
                heading = headingKey(line);
                headingLine = n;
                headingUsed = false;
            }
            continue;
        }
        // While inFence is set, out has at least one entry, the conversation being filled, so
        // back() is valid here and below.
        if (line.rfind("```", 0) == 0) {
            if (out.back().lines.empty()) throw eng::FieldError(at(file, fenceLine) + "the conversation has no lines");
            inFence = false;
            continue;
        }
        if (line.empty()) continue;
        // Only the first colon splits, so the text may hold more: "Mum: look: a dog" gives the
        // speaker "Mum" and the text "look: a dog". As the line is trimmed, a colon past position
        // 0 always leaves a name before it.
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            throw eng::FieldError(at(file, n) + "expected \"speaker: text\", got \"" + line + "\"");
        Line l{trim(line.substr(0, colon)), trim(line.substr(colon + 1)), n};
        if (l.text.empty()) throw eng::FieldError(at(file, n) + "\"" + l.speaker + "\" says nothing");
        out.back().lines.push_back(std::move(l));
    }
    if (inFence) throw eng::FieldError(at(file, fenceLine) + "the conversation is not closed with ```");
    return out;
}

void ConversationFile::read(Dialogue& out, const std::string& reference, const std::string& assetsDir,
                            eng::LoadContext& ctx) {
    // "Yard#Event 0" opens Yard.md and asks for the key "Event 0". Both halves must be non-empty,
    // and the key has to match exactly.
    const auto hash = reference.find('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 == reference.size())
        throw eng::FieldError("expected a conversation as \"SCENE#HEADING\", got \"" + reference + "\"");
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(assetsDir) / "dialogue";
    const std::string file = (folder / (reference.substr(0, hash) + ".md")).string();
    const std::string key = reference.substr(hash + 1);
    const auto conversations = parse(readFile(file, "conversation file"), file);
    const Conversation* c = nullptr;
    // The pointer looks into conversations, which therefore has to live until the end of the call.
    // parse() refuses repeated keys, so at most one entry matches.
    for (const auto& each : conversations)
        if (each.key == key) c = &each;
    if (!c) {
        std::string known;
        for (const auto& each : conversations)
            known += (known.empty() ? "" : ", ") + std::string("\"") + each.key + "\"";
        throw eng::FieldError(file + " has no conversation under a heading \"" + key + "\" (it has " +
                              (known.empty() ? std::string("none") : known) + ")");
    }
    const Speakers speakers = readSpeakers((folder / "speakers.json").string());
    auto speaker = [&](const std::string& name, int line) -> const Speaker& {
        auto it = speakers.byName.find(name);
        if (it == speakers.byName.end())
            throw eng::FieldError(at(file, line) + "no speaker \"" + name + "\" in " + speakers.file);
        return it->second;
    };
    // Converts a sprite name from the table. A failure is thrown again with both places in it: the
    // conversation line that needed the sprite and the table that names it.
    auto sprite = [&](const eng::json& name, int line) {
        eng::SpriteRef s;
        try {
            eng::FieldTraits<eng::SpriteRef>::read(name, s, ctx);
        } catch (const eng::FieldError& e) {
            throw eng::FieldError(at(file, line) + e.what() + " (" + speakers.file + ")");
        }
        return s;
    };

    // Built aside and moved into out at the very end, so an exception on the way leaves the
    // caller's record as it was.
    Dialogue d;
    for (const Line& l : c->lines) {
        const Speaker& who = speaker(l.speaker, l.lineNumber);
        d.sentences.push_back(l.text);
        d.sprites.push_back(sprite(who.portrait, l.lineNumber));
        // A fresh object for every line, even when the speaker stays the same: DialogueManager
        // compares these pointers to decide whether the bubble closes and pops again.
        auto window = std::make_shared<DialogueWindowSprites>();
        for (size_t side = 0; side < 2; ++side) window->dwSprites[side] = sprite(who.bubble[side], l.lineNumber);
        d.dialogueWindows.push_back(std::move(window));
    }
    // The box opens with the child on one side and the first other speaker with a portrait
    // on the other, unless the fence names the opening speakers.
    if (!c->opening.empty()) {
        for (const auto& name : c->opening)
            d.InitImages.push_back(sprite(speaker(name, c->lineNumber).portrait, c->lineNumber));
    } else {
        d.InitImages.push_back(sprite(speaker(speakers.player, c->lineNumber).portrait, c->lineNumber));
        eng::json other;  // null: nobody stands opposite
        // With the child speaking first, then a narrator without a portrait, then a neighbour who
        // has one, the neighbour is placed opposite.
        for (const Line& l : c->lines) {
            const Speaker& who = speaker(l.speaker, l.lineNumber);
            if (l.speaker != speakers.player && !who.portrait.is_null()) {
                other = who.portrait;
                break;
            }
        }
        // Added even when nobody was found, so this branch always gives two start images.
        d.InitImages.push_back(sprite(other, c->lineNumber));
    }
    out = std::move(d);
}

}  // namespace game
