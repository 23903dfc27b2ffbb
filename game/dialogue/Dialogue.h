// One conversation as a scene file writes it: the sentences, each sentence's portrait and
// speech bubble, and the portraits the box starts with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/dialogue/DialogueWindowSprites.h"

namespace game {

struct Dialogue {
    std::vector<std::string> sentences;
    /// The speaker's portrait per sentence; an empty entry keeps the portrait on show. An
    /// empty list means the conversation brings no portraits beyond `InitImages`.
    std::vector<eng::SpriteRef> sprites;
    /// The bubble per sentence. Entries are told apart by identity: a new entry means the
    /// bubble pops again, even for the same speaker.
    std::vector<std::shared_ptr<DialogueWindowSprites>> dialogueWindows;
    /// The portraits shown when the box opens, for portrait slots 0, 1 and 2.
    std::vector<eng::SpriteRef> InitImages;

    /// "" when the conversation can be shown, else what is wrong with it.
    std::string problem() const {
        if (sentences.empty()) return "";
        if (dialogueWindows.size() < sentences.size())
            return "the dialogue has " + std::to_string(sentences.size()) + " sentences but only " +
                   std::to_string(dialogueWindows.size()) + " speech bubbles (dialogueWindows)";
        for (size_t i = 0; i < sentences.size(); ++i)
            if (!dialogueWindows[i]) return "dialogueWindows[" + std::to_string(i) + "] is empty";
        if (!sprites.empty() && sprites.size() < sentences.size())
            return "the dialogue has " + std::to_string(sentences.size()) + " sentences but only " +
                   std::to_string(sprites.size()) + " portraits (sprites); leave sprites out or give one per sentence";
        if (InitImages.empty()) return "the dialogue needs at least one start portrait (InitImages)";
        return "";
    }
};

}  // namespace game
