// The mini-game library in its real scene: which games are open for which library flags,
// the scene each button opens (directly, marked as played from the library, writing
// nothing), and the way back to the main menu.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/ui/Image.h"
#include "game/extras/LibraryManager.h"
#include "game/flow/FlowFixture.h"

namespace {

using game::LibraryManager;

// Drives the library scene through its real buttons and checks it against the library values on
// the game manager. The scene tests bring the managers up first, set their fields and only then
// open the scene, because opening it is what turns those values into locked or open buttons. The
// helpers look the manager and its buttons up afresh on each call, so they stay valid after a
// reopen. Slots are used as indices from 1 to 5, and slot 5 belongs to library_0, not to a
// library_5.
class Library : public flowtest::FlowTest {
protected:
    LibraryManager& library() { return *obj("Library")->getComponent<LibraryManager>(); }
    eng::Button& button(int slot) { return *library().games[static_cast<size_t>(slot)]; }
    eng::Color tint(int slot) { return button(slot).object().getComponent<eng::Image>()->color(); }
    // The lock state is read from the own active flag of the child named "Lock", so every slot
    // button needs such a child.
    bool locked(int slot) { return button(slot).object().findChild("Lock")->activeSelf(); }
};

// Slots 0, 6 and -1 lie outside the valid range and must give an empty name, not a scene.
TEST(LibraryScenes, EachSlotOpensItsGame) {
    const std::map<int, std::string> cases{{0, ""},           {1, "Chapter1-2"}, {2, "Chapter2-1"}, {3, "Chapter3-2"},
                                           {4, "Chapter4-1"}, {5, "Chapter0-1"}, {6, ""},           {-1, ""}};
    for (const auto& [slot, scene] : cases) EXPECT_EQ(LibraryManager::sceneOf(slot), scene) << "slot " << slot;
}

TEST_F(Library, OnlyGamesWonInTheStoryAreOpen) {
    struct Case {
        const char* what;
        std::array<int, 5> flags;  // library_0 .. library_4
        std::array<bool, 6> open;  // by slot; slot 5 is the chapter 0 game
    };
    // In the third case library_1 is 2 and library_3 is 1, so slots 1 and 3 are open: any count
    // above zero tried here unlocks, not just 1.
    const Case cases[] = {
        {"no game won yet", {0, 0, 0, 0, 0}, {false, false, false, false, false, false}},
        {"only the chapter 0 game", {1, 0, 0, 0, 0}, {false, false, false, false, false, true}},
        {"chapters 1 and 3, one won twice", {0, 2, 0, 1, 0}, {false, true, false, true, false, false}},
        {"every game", {1, 1, 1, 1, 1}, {false, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWithManagers();
        gm().library_0 = c.flags[0];
        gm().library_1 = c.flags[1];
        gm().library_2 = c.flags[2];
        gm().library_3 = c.flags[3];
        gm().library_4 = c.flags[4];
        // Raised beforehand so that the check after opening proves the scene clears it; a flag
        // that was already false would pass regardless.
        gm().isThroughLibrary = true;
        open("Library");
        EXPECT_FALSE(gm().isThroughLibrary);
        // Starts at 1, since entry 0 of each open list is only filler that keeps slot numbers
        // usable as indices.
        for (int slot = 1; slot <= LibraryManager::kSlots; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const bool open = c.open[static_cast<size_t>(slot)];
            EXPECT_EQ(button(slot).enabled(), open);
            EXPECT_EQ(tint(slot), open ? LibraryManager::kUnlocked : LibraryManager::kLocked);
            EXPECT_EQ(locked(slot), !open);
        }
    }
}

TEST_F(Library, AGameOpensDirectlyAndWritesNothing) {
    startWithManagers();
    gm().library_2 = 1;
    gm().nowStoryChapter = 3;
    gm().nowStoryStage = 1;
    gm().nowChapter = 2;
    gm().nowStage = 1;
    // Saving first puts the record in the store, so the snapshot below differs from the later one
    // only if opening the game writes something.
    gm().SaveGameData();
    const auto before = t->engine().store().values();
    open("Library");
    tapObject("LibraryGame2");
    EXPECT_TRUE(gm().isThroughLibrary);
    t->frames(1);
    EXPECT_EQ(scene(), "Chapter2-1");  // no loader scene between
    EXPECT_EQ(t->engine().store().values(), before);
    EXPECT_EQ(gm().nowStoryChapter, 3);
    EXPECT_EQ(gm().nowChapter, 2);
}

TEST_F(Library, ALockedGameOnlyAnswers) {
    startWithManagers();
    open("Library");
    for (const char* name : {"LibraryGame1", "LibraryGame2", "LibraryGame3", "LibraryGame4", "LibraryGame0"}) {
        tapObject(name);
        t->frames(2);
        EXPECT_EQ(scene(), "Library") << name;
        EXPECT_FALSE(gm().isThroughLibrary) << name;
    }
}

TEST_F(Library, BackLeadsToTheMainMenu) {
    startWithManagers();
    gm().library_1 = 1;
    open("Library");
    tapObject("LibraryBack");
    t->frames(2);
    EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
