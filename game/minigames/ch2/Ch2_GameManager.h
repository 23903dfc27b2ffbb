// The mole game: for 30 seconds creatures come out of eight holes on a fixed schedule and
// the player catches them; twenty caught by the end win. Touching the turtle ends the play
// at once. The title card, the 30-second timer and the result panel are the shell's.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "game/minigames/TimedMiniGameManager.h"

namespace game {

class Ch2_GameManager : public TimedMiniGameManager<2> {
public:
    enum class GameState { Playing = 0, Success = 1, Fail = 2, Nothing = 3 };

    /// The four creature templates the schedule copies (by index).
    std::vector<eng::Ref<eng::SceneObject>> moles;
    /// The eight holes; each lies exactly on an emerge point.
    std::vector<eng::Ref<eng::SceneObject>> holes;
    /// Moles caught in this game.
    static inline int nowCaughtMole = 0;
    /// The last whole second of the timer for which the schedule was applied.
    int updateController = -1;
    bool isGameStart = false;
    GameState state = GameState::Playing;
    /// The counter ("n / 20") and the object that holds it.
    eng::Ref<eng::Text> caughtText;
    eng::Ref<eng::SceneObject> caughtObject;
    /// Answers a touch on the bare field while the moles are out (every tap answers).
    eng::AudioClipRef missed;

    static constexpr int kCatchesToWin = 20;
    static constexpr double kPanelDelaySeconds = 1.0;

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;
    void lateTick() override;
    void hideWithResult() override;
    void clearTimerFlags() override;
    void onRetry() override;

private:
    void applySchedule();

    eng::Sequence Ending();
};

}  // namespace game
