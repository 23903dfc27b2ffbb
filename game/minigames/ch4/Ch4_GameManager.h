// The firefly game: in each of four stages an example plate lights its fireflies one after
// another in a random order, then a game plate with the same fireflies slides in and the
// player lights them in the same order before the 20-second timer runs out. The title card,
// the stage banner, the timer and the result panel are the shell's.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "game/minigames/TimedMiniGameManager.h"

namespace game {

class Ch4_GameManager : public TimedMiniGameManager<4> {
public:
    enum class State { Playing = 0, Win = 1, Lose = 2, Nothing = 3 };

    /// The stage, 1 to 4; 5 once all four are solved.
    static inline int currentRound = 1;
    /// The order of the running stage: firefly numbers counted from 1.
    std::vector<int> orderList;
    /// Element k (1 to 4) is the example plate of stage k; element 0 is not used.
    std::array<eng::Ref<eng::SceneObject>, 5> plateArray;
    bool isFirstStage = false;
    /// The running stage has been solved (set by its plate).
    bool isStageClear = false;
    State gameState = State::Playing;
    /// Shown while a stage is being played.
    std::array<eng::Ref<eng::Image>, 4> stageLights;

    /// How many fireflies stage `stage` asks for (100 outside 1 to 4: never reached).
    static int orderSize(int stage);
    /// The exclusive upper bound of the numbers drawn for `stage` (0 outside 1 to 4).
    static int numberBound(int stage);
    /// Draws the order of `stage` into orderList: different numbers from 1 up; outside
    /// stages 1 to 4 the list is only cleared.
    void RandomOrderGenerator(int stage);
    /// Shows or hides the four stage lights.
    void showStageLights(bool on);

    static constexpr double kPanelDelaySeconds = 2.0;
    static constexpr double kBannerDelaySeconds = 0.7;

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;
    void startStage(int stage) override;
    void clearTimerFlags() override;

private:
    eng::Sequence stageBanner(int stage);
    eng::Sequence Ending();
    bool endingStarted_ = false;
};

}  // namespace game
