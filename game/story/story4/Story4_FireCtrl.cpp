/*
 * Animates the alpha of an image in one coroutine, started each time the component is enabled.
 * Coloring raises alpha to 1, then repeats a dimming, a brightening and a 1 s pause. The image
 * reference is tested again after the waits, so the loops end once the image is gone.
 */
#include "game/story/story4/Story4_FireCtrl.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepPace.h"

namespace game {
namespace {
constexpr float kStep = 0.05f;
constexpr float kLowest = 0.3f;
constexpr double kFadeInWait = 0.05;
constexpr double kFlickerWait = 0.07;
constexpr double kAfterFadeIn = 0.5;
constexpr double kBetweenBreaths = 1.0;

void addAlpha(eng::Image& img, float d) {
    eng::Color c = img.color();
    c.a += d;
    img.setColor(c);
}
}  // namespace

void Story4_FireCtrl::onEnable() {
    image = eng::refTo(object().getComponent<eng::Image>());
    if (image) startSequence(Coloring(), "Coloring");
}

eng::Sequence Story4_FireCtrl::Coloring() {
    eng::StepPace fadeIn(kFadeInWait);
    while (image && image->color().a < 1) {
        addAlpha(*image, std::min(kStep * fadeIn.steps(), 1 - image->color().a));  // up to full, not past
        co_await eng::waitSeconds(kFadeInWait);
    }
    co_await eng::waitSeconds(kAfterFadeIn);
    while (image) {
        eng::StepPace dim(kFlickerWait);
        while (image && image->color().a > kLowest) {
            // The test comes before the step, so the last step can end a little under the limit:
            // 0.32 goes to 0.27. From full alpha, dimming takes about 14 single steps, or roughly
            // 1 s.
            addAlpha(*image, -kStep * dim.steps());
            co_await eng::waitSeconds(kFlickerWait);
        }
        eng::StepPace brighten(kFlickerWait);
        while (image && image->color().a < 1) {
            // The last step is cut to what is left: at 0.98 only 0.02 is added, so alpha lands on
            // 1 and the loop ends.
            addAlpha(*image, std::min(kStep * brighten.steps(), 1 - image->color().a));
            co_await eng::waitSeconds(kFlickerWait);
        }
        co_await eng::waitSeconds(kBetweenBreaths);
    }
}

void Story4_FireCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<Story4_FireCtrl>("Story4_FireCtrl")
        .field("image", &Story4_FireCtrl::image);
}

}  // namespace game
