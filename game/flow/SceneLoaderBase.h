// What the two loader scenes share: on arrival they end a running conversation and close an
// open diary; then an opaque cover stays up while the next scene loads in the background,
// and the switch comes after at least three seconds of counted loading time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"

namespace game {

class SceneLoaderBase : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> fadeCg;
    float time = 0;
    std::string sceneName;
    eng::Ref<GameManager> theGM;

    /// Polling step of the loading sequence, and the counted time the cover stays at least.
    static constexpr float kPollSeconds = 0.02f;
    static constexpr float kMinimumSeconds = 3.0f;
    /// Where the loader goes when its target cannot be opened (after the cover's minimum time).
    static constexpr const char* kFallbackScene = "MainScene";

    /// Loads `name` in the background and lets it replace the loader after at least
    /// kMinimumSeconds of counted polling. A target that cannot be loaded (no such scene, a
    /// broken file) is logged, and the loader returns to kFallbackScene with the record kept.
    eng::Sequence LoadingScene(std::string name);

protected:
    /// Ends a running conversation, closes an open diary and hides the hint arrows.
    static void closeDialogueAndDiary();
    /// theGM = the live progress record; time = 0.
    void findRecord();
    /// The name of the scene to go to, from the progress record.
    virtual std::string composeSceneName() = 0;
    void beforeFirstFrame() override;

    template <class L>
    static eng::TypeBuilder<L>& describeFields(eng::TypeBuilder<L>& b) {
        return b.field("fadeCg", &SceneLoaderBase::fadeCg)
            .field("time", &SceneLoaderBase::time)
            .field("sceneName", &SceneLoaderBase::sceneName)
            .field("theGM", &SceneLoaderBase::theGM);
    }
};

}  // namespace game
