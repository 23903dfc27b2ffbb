/*
 * Drives a demo scene from two sides: endless sequences fade a group and type a sentence at their
 * own pace, while the frame tick derives the timer fill and cloud offset from game time. Since the
 * tick computes both from the clock rather than adding up steps, they do not drift with the frame
 * rate. Scene references that are not set simply leave their effect out.
 */
#include "engine/present/EngineDemo.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

void EngineDemo::ButtonPressed() {
    ++presses_;
    Log::info("demo button pressed");
    if (Text* t = counterText_.get()) t->setText("버튼을 " + std::to_string(presses_) + "번 눌렀어요");
}

void EngineDemo::beforeFirstFrame() {
    // The loops dereference the group and the text without testing them, so each starts only if
    // its reference is set.
    if (fadingGroup_) startSequence(fadeLoop(fadeStep_), "fade");
    if (typingText_ && !sentence_.empty()) startSequence(typeLoop(sentence_), "type");
}

void EngineDemo::frameTick() {
    const double t = engine().clock().gameTime();
    // With a 4 second timer, t = 5 leaves a remainder of 1 and a fill of 1 - 0.25 = 0.75. The test
    // for a positive duration keeps the division defined.
    if (Image* timer = timerImage_.get(); timer && timerSeconds_ > 0)
        timer->setFillAmount(1.0f - static_cast<float>(std::fmod(t, timerSeconds_) / timerSeconds_));
    if (ScrollingTexture* c = clouds_.get()) c->setTextureOffset({static_cast<float>(t) * cloudSpeed_, 0});
}

// The group breathes: fades out in steps, waits, fades back in, as the game's fade panels do.
Sequence EngineDemo::fadeLoop(float step) {
    // The step must be positive for the inner loops to end. From alpha 1 with step 0.03, fading
    // out takes 34 steps, nominally 0.68 seconds.
    for (;;) {
        while (fadingGroup_->alpha() > 0) {
            fadingGroup_->setAlpha(fadingGroup_->alpha() - step);
            co_await waitSeconds(0.02);
        }
        co_await waitSeconds(0.5);
        while (fadingGroup_->alpha() < 1) {
            fadingGroup_->setAlpha(fadingGroup_->alpha() + step);
            co_await waitSeconds(0.02);
        }
        co_await waitSeconds(1.5);
    }
}

// The sentence is taken by value so that the coroutine owns its copy across every wait.
Sequence EngineDemo::typeLoop(std::string sentence) {
    for (;;) {
        typingText_->setText("");
        for (size_t i = 0; i < sentence.size();) {
            // UTF-8 continuation bytes have the top bits 10, so next runs to the start of the
            // following character. A Korean syllable takes three bytes: from i = 0, next becomes
            // 3, and no half character is shown.
            size_t next = i + 1;
            while (next < sentence.size() && (static_cast<unsigned char>(sentence[next]) & 0xC0) == 0x80) ++next;
            typingText_->setText(typingText_->text() + sentence.substr(i, next - i));
            i = next;
            co_await waitSeconds(0.05);
        }
        co_await waitSeconds(2.0);
    }
}

void EngineDemo::registerType() {
    ComponentRegistry::instance()
        .component<EngineDemo>("EngineDemo")
        .field("fadingGroup", &EngineDemo::fadingGroup_)
        .field("counterText", &EngineDemo::counterText_)
        .field("typingText", &EngineDemo::typingText_)
        .field("timerImage", &EngineDemo::timerImage_)
        .field("clouds", &EngineDemo::clouds_)
        .field("sentence", &EngineDemo::sentence_)
        .field("cloudSpeed", &EngineDemo::cloudSpeed_)
        .field("fadeStep", &EngineDemo::fadeStep_)
        .field("timerSeconds", &EngineDemo::timerSeconds_)
        .property<int>("presses", [](const EngineDemo& d) { return d.presses_; })
        .method("ButtonPressed", &EngineDemo::ButtonPressed);
}

}  // namespace eng
