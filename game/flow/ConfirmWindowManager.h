// The yes/no confirm window: new game and continue from the main menu, and back to the
// main menu from the story heads-up display. While it is open the menu buttons are hidden
// and, in a story scene, walking by touch is off.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class ConfirmWindowManager : public eng::Component {
public:
    static eng::Ref<ConfirmWindowManager> instance;

    bool flag = false;
    bool isStoryScene = false;
    int index = 0;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Animator> anim;
    std::vector<eng::Ref<eng::SceneObject>> mainBtn;

    /// Window numbers (`index`).
    static constexpr int kNewGame = 0, kBackToMenu = 1, kContinue = 2;
    /// How often the open window looks whether a button closed it.
    static constexpr float kPollSeconds = 0.1f;

    /// Opens window `num` and waits until a button closes it.
    eng::Sequence ConfirmWindow(int num);
    void YesButton();
    void NoButton();
    /// Press handler of the story heads-up display's arrow.
    void UI_ArrowBtn();

    /// The message of the continue window for a record standing at story `chapter`
    /// (`current` is what the window shows now; kept for a chapter without a title).
    static std::string continueText(int chapter, int stage, const std::string& current);
    /// The click every menu and window button makes, on the progress record's source.
    static void playButtonClick();

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;

private:
    void setMainButtonsActive(bool on);
    void describeWindow(int num);
    void leaveStoryWalking();
    static void startNewGame();

    eng::Ref<eng::SceneObject> pathFinder_;  // the story scene's "A*" that the window switched off
};

}  // namespace game
