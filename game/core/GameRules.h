// The result record of one mini-game chapter.
#pragma once

namespace game {

struct GameRules {
    bool gameResult = false;
    bool isSolved = false;
};

}  // namespace game
