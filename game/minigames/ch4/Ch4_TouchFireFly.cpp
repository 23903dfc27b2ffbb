/*
 * Turns touches on one firefly into entries in the example plate's list and touchCount, which that
 * plate's Check() reads. Enabling puts the firefly out and finds the plate of the current round;
 * without one, a touch changes just the sprite, the sound and isOn.
 */
#include "game/minigames/ch4/Ch4_TouchFireFly.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/minigames/ch4/Ch4_GameManager.h"
#include "game/minigames/ch4/Ch4_PlateManager.h"

namespace game {

void Ch4_TouchFireFly::onEnable() {
    audio_ = eng::refTo(object().getComponent<eng::AudioSource>());
    renderer_ = eng::refTo(object().getComponent<eng::SpriteRenderer>());
    showSprite(0);
    isOn = false;
    const std::string name = "Plate_" + std::to_string(Ch4_GameManager::currentRound);
    eng::SceneObject* p = engine().world().findPath(name);
    plate = eng::refTo(p ? p->getComponent<Ch4_PlateManager>() : nullptr);
}

void Ch4_TouchFireFly::showSprite(int k) {
    if (renderer_) renderer_->setSprite(sprites[static_cast<size_t>(k)]);
}

// Leaves the plate's list and count alone, since clearPlate() has already emptied them.
void Ch4_TouchFireFly::switchOff() {
    showSprite(0);
    isOn = false;
}

void Ch4_TouchFireFly::onObjectTouch() {
    if (isOn) {
        if (audio_) audio_->playOneShot(off);
        showSprite(0);
        if (plate) {
            auto& l = plate->list;
            // Takes the number out wherever it stands and closes the gap: putting out 1 turns 3 1
            // 5 into 3 5, and lighting it again puts it at the end.
            l.erase(std::remove(l.begin(), l.end(), flyIndex), l.end());
            plate->touchCount -= 1;
        }
    } else {
        if (audio_) audio_->playOneShot(on);
        showSprite(1);
        if (plate) {
            plate->list.push_back(flyIndex);
            plate->touchCount += 1;
        }
    }
    isOn = !isOn;
}

void Ch4_TouchFireFly::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch4_TouchFireFly>("Ch4_TouchFireFly")
        .field("isOn", &Ch4_TouchFireFly::isOn)
        .field("flyIndex", &Ch4_TouchFireFly::flyIndex)
        .field("sprites", &Ch4_TouchFireFly::sprites)
        .field("plate", &Ch4_TouchFireFly::plate)
        .field("on", &Ch4_TouchFireFly::on)
        .field("off", &Ch4_TouchFireFly::off);
}

}  // namespace game
