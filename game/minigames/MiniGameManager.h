// What the managers of the five mini-games share: the result panel (win or lose, the
// overlay, the result clip, clock scale 0), the result buttons that write the outcome into
// the progress record and leave through the story loader or back to the library, and the
// stage banner ("STAGE : " and the number) that runs in real time between stages.
//
// A game's manager derives from this, says which chapter it is (its row of the record
// table and its library and first-win fields), and binds the buttons under its own names.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GameManager;

/// Where the record points after a result button: the mini-game and the story scene.
struct MiniGameProgress {
    int nowStage, nowChapter, nowStoryChapter, nowStoryStage;
};

/// One game's row of the record table.
struct MiniGameResultRow {
    /// Quit on the first play writes `quit` (the chapter 0 game writes nothing: its story
    /// scene has written the way back already).
    bool writesOnQuit;
    MiniGameProgress quit;
    MiniGameProgress next;
};

class MiniGameManager : public eng::Component {
public:
    eng::Ref<eng::Image> screenImage;
    eng::Ref<eng::Text> winText, loseText;
    eng::Ref<eng::SceneObject> retryBtn, quitBtn, nextBtn;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef success, failed;
    /// The stage banner (games with stages).
    eng::Ref<eng::Text> revealStage;
    /// The timer object, shown while a stage runs (games with a timer).
    eng::Ref<eng::SceneObject> timerImage;

    /// The record table, by chapter 0 .. 4.
    static const MiniGameResultRow kResults[5];
    /// Real-time waits of the stage banner: eleven steps, then a pause.
    static constexpr float kBannerStepSeconds = 0.1f;
    static constexpr int kBannerSteps = 11;
    static constexpr float kBannerPauseSeconds = 1.0f;

    /// The game's chapter: its row of kResults and its library_N / firstGame_N fields.
    virtual int chapter() const = 0;
    /// Whether the running stage has been completed (read by the chapter 0 timer).
    virtual bool stageCompleted() const { return false; }

    /// Result buttons: each sets the clock scale back to 1 and leaves the scene.
    void Retry();
    void Quit();
    void Next();

    /// The result panel, once: the clip, clock scale 0, the overlay, the text and its button.
    void ShowResult(bool win);
    /// Hides the whole panel and the three buttons (set-up before the first frame).
    void hideResultPanel();

    /// The game's library and first-win fields in the record.
    static int& libraryField(GameManager& gm, int chapter);
    static int& firstGameField(GameManager& gm, int chapter);

protected:
    /// Stage banner: stands the game still, shows "STAGE : n" for 1.1 s and pauses 1 s, all
    /// in real time, then sets the clock scale back to 1 and calls startStage(n). Ends at
    /// once while the intro has not released the game.
    eng::Sequence RevealStageNum(int stage);
    /// The banner's last step: the game's stage begins.
    virtual void startStage(int) {}
    /// The banner's first step, once the game stands still, and the step that hides it,
    /// before its pause (the game's own pieces of the banner).
    virtual void bannerStarts(int) {}
    virtual void bannerEnds(int) {}
    /// Pieces of the game hidden together with the result panel (gauges, counters, markers).
    virtual void hideWithResult() {}
    /// The result buttons clear the timer's flags (games with a timer).
    virtual void clearTimerFlags() {}
    /// Extra step of Retry before the game reloads (the mole game logs it).
    virtual void onRetry() {}

    static void show(eng::SceneObject* o, bool on);
    template <class T>
    static void show(const eng::Ref<T>& widget, bool on) {
        if (widget) show(&widget->object(), on);
    }
    static void show(const eng::Ref<eng::SceneObject>& o, bool on) { show(o.get(), on); }

    template <class M>
    static eng::TypeBuilder<M>& describeResultFields(eng::TypeBuilder<M>& b) {
        return b.field("screenImage", &MiniGameManager::screenImage)
            .field("winText", &MiniGameManager::winText)
            .field("loseText", &MiniGameManager::loseText)
            .field("retryBtn", &MiniGameManager::retryBtn)
            .field("quitBtn", &MiniGameManager::quitBtn)
            .field("nextBtn", &MiniGameManager::nextBtn)
            .field("_audio", &MiniGameManager::_audio)
            .field("success", &MiniGameManager::success)
            .field("failed", &MiniGameManager::failed)
            .field("revealStage", &MiniGameManager::revealStage)
            .field("timerImage", &MiniGameManager::timerImage)
            // The result panel's buttons name these in the scene files.
            .method("RetryBtn", &MiniGameManager::Retry)
            .method("QuitBtn", &MiniGameManager::Quit)
            .method("NextBtn", &MiniGameManager::Next);
    }

private:
    /// Retry and Quit: clock scale 1, the lose panel and its buttons hidden, the timer's flags cleared.
    void closeLosePanel();
    /// Quit and Next: on the first play from the story write `values` (and count the win) and
    /// go to the story loader; from the library or after a first win write nothing and go back
    /// to the library.
    void leave(const MiniGameProgress* values, bool countWin);
};

}  // namespace game
