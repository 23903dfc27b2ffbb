// The manager of a game with a stage timer (chapters 0, 2 and 4). Each chapter's manager
// has its own static request flag `timerCaller`: CallTimer shows the timer and sets it, and
// the chapter's timer starts at its next late tick and clears it.
#pragma once

#include "game/minigames/MiniGameManager.h"

namespace game {

template <int Chapter>
class TimedMiniGameManager : public MiniGameManager {
public:
    static inline bool timerCaller = false;

    int chapter() const override { return Chapter; }
    /// Shows the timer and asks it to start at the next late tick.
    void CallTimer() {
        show(timerImage, true);
        timerCaller = true;
    }

protected:
    template <class M>
    static eng::TypeBuilder<M>& describeTimedFields(eng::TypeBuilder<M>& b) {
        describeResultFields(b);
        return b.staticField("timerCaller", &TimedMiniGameManager::timerCaller)
            .method("CallTimer", &TimedMiniGameManager::CallTimer);
    }
};

}  // namespace game
