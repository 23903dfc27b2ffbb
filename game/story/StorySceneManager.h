// What every story scene's manager shares: the chain of events, the opening fade, the scene
// fade (with the chapter title and a dark point), and the end of the scene that writes the
// progress and loads the next scene. How a scene plays them is its row of StorySceneRules;
// a scene's manager class derives from this one and adds only what is the scene's own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/story/StorySceneRules.h"

namespace game {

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

    /// Runs the chain once (every frame from the tick the rules name).
    void EventGenerator();
    /// The scene fade: 0 to black, 1 from black, 2 through black; `chapter` shows the title
    /// where the scene has one.
    eng::Sequence FadeInAndOut(int check, bool chapter);
    /// The end of the scene: write the progress, save, load the next scene.
    eng::Sequence SaveGameData();
    /// Called from the scene fade where the rules say.
    virtual void Fader() {}

    /// The scene's row: by default the row of the scene this manager was created in.
    virtual const StorySceneRules& rules() const;
    int eventCount() const { return static_cast<int>(events.size()); }

    /// The manager of `scene`, found by the object name of its row (nullptr if none).
    static StorySceneManager* of(const std::string& scene);

    /// Registers the shared fields under a scene manager's type.
    template <class T>
    static void describeShared(eng::TypeBuilder<T>& b);

protected:
    // The base owns the engine hooks; scenes add to them through the hooks below.
    void onCreate() final;
    void beforeFirstFrame() final;
    void frameTick() final;
    void lateTick() final;

    /// The scene's own steps on creation (after the shared ones).
    virtual void onSceneCreate() {}
    /// The scene's own steps before the first frame (before a fade that starts then).
    virtual void onSceneStart() {}
    /// Runs in the chain's tick, right after the chain.
    virtual void afterChain() {}
    /// Every late tick, after the chain where it runs then (figures drawn by where they stand).
    virtual void afterLateTick() {}
    /// Right before the closing fade starts, when the last event has ended.
    virtual void beforeClosingFade() {}
    /// Called right before the chain switches event `index` on.
    virtual void beforeSwitchingOn(int /*index*/) {}
    /// The scene's action at the darkest point of a fade through black.
    virtual void atDarkPoint() {}
    /// Writes the next chapter and stage (and keepsakes) into the progress record; by
    /// default what the rules list.
    virtual void writeProgress();
    /// After the progress was saved, before the next scene is loaded.
    virtual void afterSave() {}
    /// Right before the next scene is loaded (after the wait between saving and loading).
    virtual void beforeNextScene() {}

private:
    void startOpeningFade();
    eng::Sequence fadeLoop(bool toBlack);
    void setFadeAlpha(float a);
    std::string createdIn_;
    bool openingFadeStarted_ = false;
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
