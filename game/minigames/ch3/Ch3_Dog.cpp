/*
 * Turns a touch on the dog into a bark, and a load that hits the dog into a lost game. Neither
 * reaches the bird or the result panel directly: both set static flags of the manager, which the
 * bird and the manager read in their own `frameTick`.
 */
#include "game/minigames/ch3/Ch3_Dog.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {
namespace {
using GM = Ch3_GameManager;
}

void Ch3_Dog::beforeFirstFrame() {
    if (!barkAnim) barkAnim = refTo(object().getComponent<eng::Animator>());
}

void Ch3_Dog::onObjectTouch() {
    if (GM::isfall || !GameIntroCtrl::isIntroEnd || GM::isClear != GM::Playing) {
        // The dog cannot bark now: the tap still answers, gently.
        if (GameManager::instance) GameManager::instance->NotNow();
        return;
    }
    if (auto* audio = object().getComponent<eng::AudioSource>()) audio->playOneShot(bark);
    // The bird clears this when it drops its load, and the manager clears it when it places a new
    // bird.
    GM::bark = true;
    startSequence(barking(), "barking");
}

eng::Sequence Ch3_Dog::barking() {
    if (barkAnim) barkAnim->setBool("isBark", true);
    co_await eng::waitSeconds(kBarkSeconds);
    if (barkAnim) barkAnim->setBool("isBark", false);
}

void Ch3_Dog::hitByLoad(const eng::Collision& c) {
    // Trigger and solid contacts both arrive here, and other objects are ignored.
    if ((c.otherTag != "FRUIT" && c.otherTag != "NAMSAENG") || !c.other) return;
    engine().world().destroy(*c.other);
    GM::isfall = false;
    GM::isClear = GM::Lost;
}

void Ch3_Dog::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_Dog>("Ch3_Dog")
        .field("barkAnim", &Ch3_Dog::barkAnim)
        .field("bark", &Ch3_Dog::bark);
}

}  // namespace game
