// The turtle game ("Chapter0-1"): 남생이 stands on the road while a car comes. In each of five
// stages the player taps the screen to make it dig; once the hole is deep enough the hide
// button blinks, and pressing it hides the turtle. When the 10-second timer runs out the car
// passes: hidden, the stage is won; not hidden, the game is lost. The fifth stage won wins.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minigames/TimedMiniGameManager.h"

namespace game {

class Ch0_GameManager : public TimedMiniGameManager<0> {
public:
    /// Taps counted in the running stage.
    int touchCount = 0;
    /// 0 until the title card releases the game, then the running stage, 1 to 5.
    static inline int nowStage = 0;
    /// The outcome: 0 undecided, 1 lost, 2 won, 3 result panel shown.
    int isClear = 0;
    /// A stage is being played (from the end of a banner to the start of the next): taps count.
    bool isEnded = false;
    /// The turtle has been hidden in the running stage.
    static inline bool isCompleted = false;
    /// The hide button has been set up in the running stage.
    bool isHideClicked = false;
    /// Stage markers: grey for a stage not yet reached, white for one reached.
    std::vector<eng::Ref<eng::Image>> stageTurtles;
    eng::Ref<eng::Button> hideBtn;
    /// 0 and 1: the two frames of the hide button's blinking; 2: the turtle hidden.
    std::vector<eng::SpriteRef> hideSprite;
    /// The turtle; digSprites 0 resting, 1 digging.
    eng::Ref<eng::SceneObject> namSaeng;
    std::vector<eng::SpriteRef> digSprites;
    /// Shown instead of the turtle while it hides: its shell in the hole (optional).
    eng::Ref<eng::SceneObject> hiddenTurtle;
    /// The six hole pictures, shown one after another as the digging goes on.
    std::vector<eng::Ref<eng::SceneObject>> holes;
    eng::Ref<eng::Image> completeImage;
    eng::AudioClipRef digSound, hideSound, carSound, stuckSound;

    static constexpr int kStages = 5;
    static constexpr int kHoles = 6;
    /// Taps for one more hole picture.
    static constexpr int kTapsPerHole = 5;
    static constexpr double kDigSeconds = 0.1;
    static constexpr double kBlinkSeconds = 0.3;
    /// The car's pass over the hole after the timer ran out with the turtle hidden.
    static constexpr double kCarPassSeconds = 2.9;

    /// Taps the stage needs before the hide button shows: 31, 36, 41, 46, 51.
    static int tapsNeeded(int stage) { return 26 + 5 * stage; }
    /// The hole picture newly shown at `taps` taps (-1: none yet; 6 and more: none, the last
    /// picture stays from 30 taps on).
    static int holeIndex(int taps);

    bool stageCompleted() const override { return isCompleted; }

    void ClickHideBtn();

    static void describe();

protected:
    void onEnable() override;
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;
    void startStage(int stage) override;
    void hideWithResult() override;
    void clearTimerFlags() override;

private:
    void checkStage();
    void countTap();
    void showResultIfDecided();
    void drawHoles();
    void hideHoles();
    void startBanner();
    void setMarker(int index, bool reached);
    void setHideImage(eng::Color c);
    void setHideSprite(int index);
    void showTurtle(bool on);
    void setTurtleSprite(int index);
    eng::Sequence Dig();
    eng::Sequence Blink();
    eng::Sequence ShowRotateCar(int stage);
};

}  // namespace game
