// The bird-and-fruit game: birds carrying fruit fly back and forth above the field; the
// player touches the dog to bark, the startled bird drops its load, and the child below
// must catch it in the basket. Three stages of 3, 4 and 5 catches; in stage 2 the swallow
// drops the turtle once, and it must be caught too. A fruit on the ground or on the dog
// loses. The state lives in statics that the birds, the child, the dog and the ground share.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameManager.h"

namespace game {

class Ch3_GameManager : public MiniGameManager {
public:
    /// The stage: 1 to 3, 4 once the game is won.
    static inline int nowStage = 1;
    /// Catches in the running stage.
    static inline int perStage = 0;
    /// Index into birdList of the next bird.
    static inline int birdNum = 0;
    /// Index into startPoint of the next bird's start (always 0).
    static inline int movingDirection = 0;
    /// The dog has barked and the bird has not yet reacted.
    static inline bool bark = false;
    /// A fruit is falling or the child is walking to its spot: the dog does not bark.
    static inline bool isfall = false;
    /// The next drop is the turtle; the turtle has been caught.
    static inline bool isNamsaeng = false;
    static inline bool isNamsaengInBasket = false;
    /// A new bird is to be placed.
    static inline bool nextBird = true;
    enum Clear { Playing = 0, Lost = 1, Won = 2, Shown = 3 };
    /// 0 playing, 1 lost, 2 won, 3 result shown.
    static inline int isClear = Playing;

    /// Where the birds start (the children of "BirdStartPoint").
    std::vector<eng::Ref<eng::SceneObject>> startPoint;
    /// The three bird templates: egret, cuckoo, swallow.
    std::vector<eng::Ref<eng::SceneObject>> birdList;
    /// Where the copies fly (the scene's top level when none).
    eng::Ref<eng::SceneObject> birdParent;
    /// The banner of stage 1, 2, 3 has been started.
    std::array<bool, 3> stageCheck{};
    eng::Ref<eng::Text> stageText;
    /// The stage progress pictures.
    std::vector<eng::Ref<eng::Image>> stageFruits;

    int chapter() const override { return 3; }

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;
    void bannerStarts(int stage) override;
    void bannerEnds(int stage) override;
    void hideWithResult() override;

private:
    void placeBird();
    void showStagePieces(bool fruits, bool text);
};

}  // namespace game
