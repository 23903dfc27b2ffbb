// The mini-game library ("Library"): one button per mini-game, white and touchable once
// the game has been won in the story, grey with a lock (which answers with the gentle
// "not now" sound) before that. A touched game opens its scene directly, marked as played
// from the library, so that its result panel comes back here and writes nothing.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class GameManager;

class LibraryManager : public eng::Component {
public:
    /// Slot 0 is not used; slots 1 to 5 are the game buttons (the chapter 0 game last).
    std::array<eng::Ref<eng::Button>, 6> games;
    /// The back button (bound to BackBtn in the scene).
    eng::Ref<eng::Button> back;

    static constexpr int kSlots = 5;
    static constexpr eng::Color kUnlocked{1, 1, 1, 1};
    static constexpr eng::Color kLocked{0.5f, 0.5f, 0.5f, 1};

    /// Starts the mini-game of slot `num` (1 to 5; 0 only clicks).
    void GameBtn(int num);
    /// Back to the main menu.
    void BackBtn();
    /// The answer of a locked game's button: the "not now" sound.
    void LockedBtn();

    /// The progress-record flag that unlocks slot `slot` (1 to 5).
    static int libraryFlag(const GameManager& gm, int slot);
    /// The scene slot `num` opens ("Chapter1-2" for 1, "Chapter0-1" for 5); empty for others.
    static std::string sceneOf(int num);

    static void describe();

protected:
    void onEnable() override;
};

}  // namespace game
