// What every story scene's manager shares: the chain of events, the scene fade (with the
// chapter title and a dark point), and the end of the scene that writes the progress and
// loads the next scene. Each scene's manager class derives from it and gives its rules.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

/// How one story scene differs from the others in the shared machinery.
struct StorySceneRules {
    const char* managerObjectName = "";
    /// The chain runs in the late tick instead of the frame tick.
    bool chainInLateTick = false;
    /// The chain only counts past the last event; the closing fade is started elsewhere.
    bool closingFadeElsewhere = false;
    /// The manager has a chapter title picture.
    bool hasChapterTitle = false;
    /// The manager makes its fade panel opaque black at the start (all scenes but the prologue).
    bool startsFromBlack = true;
    /// Hold after each half of a fade.
    double fadeHold = 1.0;
    /// Poll interval of the event watchers.
    double pollInterval = 0.2;
    /// The monologue's waits before its dialogue and before switching itself off.
    double monologueWaitBefore = 0;
    double monologueWaitAfter = 1.0;
    /// The watcher's hold after the talking ended.
    double holdAfterTalking = 1.0;
    /// Watchers enable the block image while they wait for the talking to end.
    bool usesBlockImage = false;
    /// When the scene fade calls Fader().
    enum class FaderCall { Never, FirstStep, LastStep } faderCall = FaderCall::Never;
};

class StorySceneManager : public eng::Component {
public:
    std::vector<eng::Ref<eng::SceneObject>> events;
    int eventCnt = 0;
    eng::Ref<eng::SceneObject> playerClicked, playerClicked1, playerClicked2;
    bool isEventStart = false;
    eng::Ref<eng::SceneObject> aStar;
    eng::Ref<eng::Image> fadeImage;
    eng::Ref<eng::Image> chapterImage;
    eng::Ref<eng::Image> blockImage;

    /// Runs the chain once (every frame from the manager's tick).
    void EventGenerator();
    /// The scene fade: 0 to black, 1 from black, 2 through black; `chapter` shows the title.
    eng::Sequence FadeInAndOut(int check, bool chapter);
    /// The end of the scene: write the progress, save, load the next scene.
    eng::Sequence SaveGameData();
    /// A hook some scenes call from their fade.
    virtual void Fader() {}

    virtual const StorySceneRules& rules() const = 0;
    int eventCount() const { return static_cast<int>(events.size()); }

    /// Registers the shared fields under a scene manager's type.
    template <class T>
    static void describeShared(eng::TypeBuilder<T>& b);

protected:
    /// Scenes that come up from black make the fade panel opaque here; a scene's manager that
    /// has its own creation steps calls this first.
    void onCreate() override;
    void frameTick() override;
    void lateTick() override;

    /// Called right before the chain switches event `index` on.
    virtual void beforeSwitchingOn(int /*index*/) {}
    /// The scene's action at the darkest point of a fade through black.
    virtual void atDarkPoint() {}
    /// Writes the next chapter and stage (and keepsakes) into the progress record.
    virtual void writeProgress() = 0;
    /// The scene the end loads.
    virtual std::string nextScene() const { return "StorySceneLoader"; }
    virtual double endWaitBefore() const { return 0; }
    virtual double endWaitAfter() const { return 0.001; }

private:
    eng::Sequence fadeLoop(bool toBlack);
    void setFadeAlpha(float a);
};

}  // namespace game

#include "engine/core/Registry.h"

namespace game {
template <class T>
void StorySceneManager::describeShared(eng::TypeBuilder<T>& b) {
    b.field("events", &StorySceneManager::events)
        .field("eventCnt", &StorySceneManager::eventCnt)
        .field("playerClicked", &StorySceneManager::playerClicked)
        .field("playerClicked1", &StorySceneManager::playerClicked1)
        .field("playerClicked2", &StorySceneManager::playerClicked2)
        .field("isEventStart", &StorySceneManager::isEventStart)
        .field("aStar", &StorySceneManager::aStar)
        .field("fadeImage", &StorySceneManager::fadeImage)
        .field("chapterImage", &StorySceneManager::chapterImage)
        .field("blockImage", &StorySceneManager::blockImage);
}
}  // namespace game
