/*
 * Prepares the riverside scene and decides when its search is complete. At scene start it gathers
 * the touch handlers under "Objects" and places the child and dog accordingly. Later, afterChain()
 * checks the isClicked flags of those handlers and sets minigameAccept, which both the event
 * script and the "Bridge" object read.
 */
#include "game/story/story1/Story1_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/story/story1/Story1_ObjectManager.h"

namespace game {

void Story1_GameManager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    eventCnt = 0;
    _audio = refTo(object().getComponent<eng::AudioSource>());
    if (_audio) _audio->play();
}

void Story1_GameManager::onSceneStart() {
    isEventStart = false;
    minigameAccept = false;
    list.clear();
    if (eng::SceneObject* objects = engine().world().find("Objects")) {
        // The objects' own and their active descendants' touch handlers, in hierarchy order.
        auto collect = [this](auto& self, eng::SceneObject& o) -> void {
            for (auto* m : o.getComponents<Story1_ObjectManager>()) list.push_back(refTo(m));
            // An inactive child is skipped together with its whole subtree; "Objects" itself is
            // not tested.
            for (auto& c : o.children())
                if (c->activeSelf()) self(self, *c);
        };
        collect(collect, *objects);
        // The order matters, as the first entry is dropped here and the last is left out of the
        // count. Handlers A, B, C, D, E leave B to E in the list, of which B, C and D must be
        // touched.
        if (!list.empty()) list.erase(list.begin());
    }
    CheckInitOrFailed();
}

bool Story1_GameManager::allCountedTouched() const {
    // Writing i + 1 avoids unsigned wrap-around on an empty list. With no entry or just one,
    // nothing is counted and the result is true; a lost reference counts as untouched.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (!list[i] || !list[i]->isClicked) return false;
    return true;
}

void Story1_GameManager::CheckInitOrFailed() {
    if (!player || point.size() < 2) return;
    const eng::Vec3 at = allCountedTouched() ? point[1] : point[0];
    player->transform().setPosition(at);
    // The dog stands at a fixed offset: for a child at (10, 8, 0) it goes to (7, 3, 0).
    if (dog) dog->transform().setPosition(at - eng::Vec3(3, 5, 0));
}

void Story1_GameManager::CheckCountMinigame() {
    if (eventCnt != 2 || !allCountedTouched()) return;
    minigameAccept = true;
    isEventStart = true;
}

void Story1_GameManager::Fader() {
    if (eventCnt == 0 && GameManager::instance && GameManager::instance->diaryView)
        GameManager::instance->diaryView->setActive(true);
}

void Story1_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_GameManager>("Story1_GameManager");
    describeShared(b);
    b.field("player", &Story1_GameManager::player)
        .field("dog", &Story1_GameManager::dog)
        .field("point", &Story1_GameManager::point)
        .field("minigameAccept", &Story1_GameManager::minigameAccept)
        .field("list", &Story1_GameManager::list)
        .field("bridge", &Story1_GameManager::bridge)
        .field("_audio", &Story1_GameManager::_audio);
}

}  // namespace game
