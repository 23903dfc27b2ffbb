// What the managers of the scenes at grandmother's hut share ("Story3-2" and "Story3-3"):
// the house area the child must stand in, what has been touched there, the arrow over the
// basket and the touch sound, played on the manager's own sound player.
#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/story/StorySceneManager.h"

namespace game {

class Story3_HouseManager : public StorySceneManager {
public:
    eng::Ref<eng::SceneObject> basketArrow;
    /// Every frame: the child stands in the house area.
    bool playerHouseOn = false;
    /// [0] the tree has been touched, [1] the basket has been touched.
    std::array<bool, 2> objectValue{};
    /// The automatic walk has arrived ("Story3-2").
    bool moveComplete = false;
    eng::AudioClipRef basketClick;

    /// The house area: 34.5 ≤ x ≤ 54.5 and, where `withHeight`, y ≥ −18.8.
    static bool inHouseArea(eng::Vec2 p, bool withHeight);
    /// Plays the touch sound once on the manager's sound player.
    void playBasketClick();
    /// The child (the path finder's seeker), or nullptr.
    eng::SceneObject* player() const;
    /// A touch on the tree or the basket that cannot act yet walks the child towards
    /// `point` (in front of it) instead of at the touch, which lies on what cannot be walked.
    void walkChildTowards(eng::Vec2 point);

    template <class T>
    static void describeHouse(eng::TypeBuilder<T>& b) {
        describeShared(b);
        b.field("basketArrow", &Story3_HouseManager::basketArrow)
            .field("playerHouseOn", &Story3_HouseManager::playerHouseOn)
            .field("objectValue", &Story3_HouseManager::objectValue)
            .field("moveComplete", &Story3_HouseManager::moveComplete)
            .field("basketClick", &Story3_HouseManager::basketClick);
    }

protected:
    void onSceneStart() override;
    void afterChain() override;
    /// Whether the house area has a lower edge in this scene.
    virtual bool houseAreaHasHeight() const = 0;

private:
    eng::Sequence approach(eng::Vec2 point);
};

}  // namespace game
