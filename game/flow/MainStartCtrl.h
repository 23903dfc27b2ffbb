// The main menu's four buttons (new game, continue, credits, mini-game library) and its
// music, played by the scene's "Main Camera".
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class MainStartCtrl : public eng::Component {
public:
    eng::Ref<eng::AudioSource> _audio;

    void StartBtn();
    void ContinueBtn();
    void CreditBtn();
    void LibraryBtn();

    static void describe();

protected:
    void beforeFirstFrame() override;

private:
    void openConfirmWindow(int num);
};

}  // namespace game
