// The engine demo scene's conductor: the big button's handler, a fading group, a timer
// pie, drifting clouds and a sentence typed letter by letter.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class CanvasGroup;
class Image;
class ScrollingTexture;
class Text;

/// Component "EngineDemo".
class EngineDemo : public Component {
public:
    /// The big button's handler: logs "demo button pressed" and counts the presses.
    void ButtonPressed();
    int presses() const { return presses_; }

    static void registerType();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    Sequence fadeLoop(float step);
    Sequence typeLoop(std::string sentence);

    Ref<CanvasGroup> fadingGroup_;
    Ref<Text> counterText_;
    Ref<Text> typingText_;
    Ref<Image> timerImage_;
    Ref<ScrollingTexture> clouds_;
    std::string sentence_;
    float cloudSpeed_ = 0.02f;
    float fadeStep_ = 0.03f;
    float timerSeconds_ = 4;
    int presses_ = 0;
};

}  // namespace eng
