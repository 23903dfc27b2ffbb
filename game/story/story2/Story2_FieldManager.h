// What the managers of the cornfield scenes share: the sounds of "Ch2_SoundMgr", the path
// finder, and the figures whose drawing order follows the field's areas every late tick.
#pragma once

#include <array>

#include "game/story/StorySceneManager.h"
#include "game/story/story2/Story2_SortingAreas.h"
#include "game/story/story2/Story2_SoundManager.h"

namespace game {

class Story2_FieldManager : public StorySceneManager {
public:
    eng::Ref<Story2_SoundManager> soundMgr;
    /// The figures whose drawing order follows the cornfield's areas.
    std::array<myStruct, 2> structs;

    void SetSortingOrder(const myStruct& m) { Story2_SortingAreas::apply(m); }

    template <class T>
    static void describeField(eng::TypeBuilder<T>& b) {
        describeShared(b);
        b.field("soundMgr", &Story2_FieldManager::soundMgr).field("structs", &Story2_FieldManager::structs);
    }

protected:
    /// Takes the path finder and the sounds (a scene's own creation steps come after).
    void onSceneCreate() override;
    void afterLateTick() override;
};

}  // namespace game
