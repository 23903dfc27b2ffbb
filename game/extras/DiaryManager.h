// The picture diary: a full-screen panel showing one page at a time, with arrows to leaf
// through the pages reached so far and an exit button. Opening the panel (activating its
// scene object) opens the diary at the newest page and suspends walking; closing gives
// walking back only if it was on.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class DiaryManager : public eng::Component {
public:
    /// Page pictures by page number, from 0.
    std::vector<eng::SpriteRef> diaryImages;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Button> leftBtn, rightBtn;
    eng::Ref<eng::Button> exit;
    eng::AudioClipRef openDiary, nextPage, exitSound;
    /// Walking was on when the diary opened, so closing switches it on again.
    bool flag = false;

    void RightClicked();
    void LeftClicked();
    void ExitClicked();
    void RightButtonChange();
    void LeftButtonChange();
    void ImageChange();
    /// Refreshes both arrows every 0.02 s while the panel is open.
    eng::Sequence Changer();

    int page() const { return currentPage; }
    int lastPage() const { return maxChapter; }
    bool canTurnRight() const { return rightOk; }
    bool canTurnLeft() const { return leftOk; }

    static constexpr eng::Color kArrowOn{1, 1, 1, 1};
    static constexpr eng::Color kArrowOff{0.5f, 0.5f, 0.5f, 1};
    static constexpr double kArrowRefreshSeconds = 0.02;

    static void describe();

protected:
    void onEnable() override;
    void onDisable() override;
    void frameTick() override;

private:
    void setButtonsEnabled(bool on);
    void refuse();
    static void tintArrow(const eng::Ref<eng::Button>& arrow, bool acts);
    static eng::SceneObject* pathFinder();

    int currentPage = 0;
    int maxChapter = 0;
    bool rightOk = false, leftOk = false;
    eng::Ref<eng::AudioSource> _audio;
};

}  // namespace game
