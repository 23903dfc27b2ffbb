// The conversations of a scene as a writer edits them: assets/dialogue/SCENE.md, with a
// heading per conversation ("## Event 0 — goodbye in the yard") and under it one fenced
// block of `speaker: text` lines. Who a speaker is (portrait, speech bubble) is written once
// for the whole game in assets/dialogue/speakers.json. A scene file names a conversation as
// "SCENE#KEY" (the heading up to " — "), and it becomes the Dialogue record at load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "game/dialogue/Dialogue.h"

namespace game {

class ConversationFile {
public:
    /// One `speaker: text` line.
    struct Line {
        std::string speaker, text;
        int lineNumber = 0;
    };
    /// One heading's conversation.
    struct Conversation {
        std::string key;
        int lineNumber = 0;
        /// The speakers whose portraits the box opens with (the fence's words), or empty.
        std::vector<std::string> opening;
        std::vector<Line> lines;
    };

    /// Parses a conversation file's text; throws eng::FieldError "FILE:LINE: what".
    static std::vector<Conversation> parse(const std::string& text, const std::string& fileName);

    /// Fills `out` from "SCENE#KEY", reading the files under `assetsDir`/dialogue; throws
    /// eng::FieldError naming the file and line of what is wrong.
    static void read(Dialogue& out, const std::string& reference, const std::string& assetsDir, eng::LoadContext& ctx);
};

}  // namespace game
