/*
 * Opens or locks a card for each mini-game by the win flags in GameManager, and loads a game's
 * scene when an open card is touched. Enabling works in two passes: the first sets each button's
 * enabled state, the second derives colour, lock and listener from it. The listener calls GameBtn,
 * which marks the visit as coming from the library and gets the scene name from sceneOf.
 */
#include "game/extras/LibraryManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/flow/ConfirmWindowManager.h"

namespace game {
namespace {
// The lock drawn over a game that has not been won yet; it catches the touch and answers.
constexpr const char* kLockName = "Lock";
constexpr const char* kIconName = "Icon";
}  // namespace

// Slot 5 holds the chapter 0 game and so reads library_0; a slot outside 1 to 5 gives 0, which
// counts as locked.
int LibraryManager::libraryFlag(const GameManager& gm, int slot) {
    switch (slot) {
        case 1:
            return gm.library_1;
        case 2:
            return gm.library_2;
        case 3:
            return gm.library_3;
        case 4:
            return gm.library_4;
        case 5:
            return gm.library_0;
        default:
            return 0;
    }
}

// Slots 2, 4 and 5 open a "-1" scene, slots 1 and 3 a "-2" scene; only slot 5 differs from its
// chapter number, so 4 gives "Chapter4-1" and 5 gives "Chapter0-1".
std::string LibraryManager::sceneOf(int num) {
    if (num == 2 || num == 4 || num == 5) return "Chapter" + std::to_string(num == 5 ? 0 : num) + "-1";
    if (num == 1 || num == 3) return "Chapter" + std::to_string(num) + "-2";
    return {};
}

void LibraryManager::onEnable() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        eng::Log::error("LibraryManager: no progress record; every game stays locked");
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        if (auto& b = games[static_cast<size_t>(slot)]) b->setEnabled(gm && libraryFlag(*gm, slot) > 0);
    // Undoes the mark GameBtn set, so that it does not outlast the visit to the library.
    if (gm) gm->isThroughLibrary = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
        eng::Button* b = games[static_cast<size_t>(slot)].get();
        if (!b) continue;
        const bool open = b->enabled();
        if (auto* img = b->object().getComponent<eng::Image>()) img->setColor(open ? kUnlocked : kLocked);
        // The game's picture on the card dims with it.
        if (eng::SceneObject* icon = b->object().findChild(kIconName))
            if (auto* img = icon->getComponent<eng::Image>()) img->setColor(open ? kUnlocked : kLocked);
        // Listeners are set afresh, so that switching the library off and on again never
        // makes one touch start a game twice.
        b->removeAllListeners();
        // Only an open card gets a listener. It captures the slot by value, because the loop
        // variable is gone by the time of the press.
        if (open)
            b->addListener([self = ref<LibraryManager>(), slot] {
                if (self) self->GameBtn(slot);
            });
        if (eng::SceneObject* lock = b->object().findChild(kLockName)) lock->setActive(!open);
    }
}

void LibraryManager::GameBtn(int num) {
    ConfirmWindowManager::playButtonClick();
    if (auto& gm = GameManager::instance) gm->isThroughLibrary = true;
    if (num == 0) return;
    const std::string scene = sceneOf(num);
    // sceneOf names no scene for a slot outside 1 to 5, so the library stays open.
    if (scene.empty()) {
        eng::Log::warning("LibraryManager: no game in slot " + std::to_string(num));
        return;
    }
    engine().scenes().loadScene(scene);
}

void LibraryManager::BackBtn() {
    ConfirmWindowManager::playButtonClick();
    engine().scenes().loadScene("MainScene");
}

void LibraryManager::LockedBtn() {
    if (auto& gm = GameManager::instance) gm->NotNow();
}

void LibraryManager::describe() {
    eng::ComponentRegistry::instance()
        .component<LibraryManager>("LibraryManager")
        .field("games", &LibraryManager::games)
        .field("back", &LibraryManager::back)
        .method("GameBtn", &LibraryManager::GameBtn)
        .method("BackBtn", &LibraryManager::BackBtn)
        .method("LockedBtn", &LibraryManager::LockedBtn);
}

}  // namespace game
