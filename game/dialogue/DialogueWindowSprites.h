// The speech bubble of one sentence: one picture for each side of the box. The speaker is
// named by the bubble pictures themselves ("할머니0" / "할머니1" belong to "할머니").
#pragma once

#include <array>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

class DialogueWindowSprites {
public:
    /// [0]: the bubble when the speaker stands on side 0 (left), [1]: on side 1 (right).
    std::array<eng::SpriteRef, 2> dwSprites;

    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }

    /// Takes the speaker's name from the first bubble picture: its name without the last
    /// character (the side digit), or "" when there is no picture.
    void SetName();

    /// The speaker name that marks the child's own lines.
    static constexpr const char* kPlayerName = "푸실";
    bool isPlayer() const { return name.find(kPlayerName) != std::string::npos; }

private:
    std::string name;
};

}  // namespace game
