// How each story scene plays the shared machinery: one row per scene, all rows in one table.
// A scene's manager and event script read their row; the child's touch rules and the dog
// find the scene's manager through the row's object name.
#pragma once

#include <string_view>
#include <vector>

namespace game {

class GameManager;

/// One progress field the end of a scene writes, and its value.
struct ProgressWrite {
    int GameManager::*field;
    int value;
};

struct StorySceneRules {
    /// When the opening fade from black starts.
    enum class OpeningFade { OnCreation, BeforeFirstFrame, FirstChainRun };
    /// Where the scene fade calls the manager's Fader().
    enum class FaderCall { Never, BeforePanel, FirstStep, LastStep };

    /// The scene ("Story1-1").
    const char* scene = "";
    /// The scene object that holds the scene's manager: the one place this name is written.
    const char* managerObjectName = "";
    /// The chain runs in the late tick instead of the frame tick.
    bool chainInLateTick = false;

    // The opening fade.
    OpeningFade openingFade = OpeningFade::OnCreation;
    /// The opening fade shows the chapter title for 3 s first (a chapter's first scene).
    bool chapterTitle = false;
    /// The manager makes its fade panel opaque black on creation (all scenes but the prologue).
    bool startsFromBlack = true;

    // Every scene fade.
    /// Hold after fading to black and after fading from black (real seconds).
    double fadeHold = 1.0;
    /// Hold in black within a fade through black.
    double darkHold = 1.0;
    /// The dark-point action comes after the hold in black instead of before it.
    bool darkActionAfterHold = false;
    FaderCall faderCall = FaderCall::Never;

    // The events.
    /// Poll interval of the event watchers (game seconds).
    double pollInterval = 0.2;
    /// The monologue's waits before its dialogue and before switching itself off.
    double monologueWaitBefore = 0;
    double monologueWaitAfter = 1.0;
    /// The watcher's hold after the talking ended.
    double holdAfterTalking = 1.0;
    /// Watchers enable the block image while they wait for the talking to end.
    bool usesBlockImage = true;

    // The end.
    /// The chain only counts past the last event; the closing fade is started elsewhere.
    bool closingFadeElsewhere = false;
    /// What the end writes into the progress record before it saves.
    std::vector<ProgressWrite> progress;
    /// The scene the end loads.
    const char* nextScene = "StorySceneLoader";
    /// Game seconds the end waits before writing, between saving and loading, and after loading.
    double endWaitBefore = 0;
    double endWaitBetween = 0;
    double endWaitAfter = 0.001;

    /// The row of `scene`, or nullptr when it is not a story scene.
    static const StorySceneRules* find(std::string_view scene);
    /// The row of `scene`; the shared defaults when it is not a story scene.
    static const StorySceneRules& of(std::string_view scene);
    /// Every row, in the order of the story.
    static const std::vector<StorySceneRules>& all();
};

}  // namespace game
