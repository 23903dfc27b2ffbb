/*
 * Keeps the last touch in static members, so all TouchInfo components share one tag, and lets
 * other code set that tag and PlayerCtrl's walking switch in a single call.
 */
#include "game/explore/TouchInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "game/explore/PlayerCtrl.h"

namespace game {

std::string TouchInfo::tagInfo = "Untagged";
eng::Vec2 TouchInfo::pos{};
eng::Ref<eng::Component> TouchInfo::thisCol;

void TouchInfo::TagUpdate(std::string theTag, bool state) {
    tagInfo = std::move(theTag);
    PlayerCtrl::walkable = state;
}

void TouchInfo::beforeFirstFrame() {
    // Replaces a range set before the first frame.
    range = 3;
    // Static, so the TouchInfo that starts last decides the collider for all of them.
    thisCol = refTo<eng::Component>(object().getComponent<eng::Collider2D>());
}

void TouchInfo::onObjectTouch() { tagInfo = object().tag(); }

void TOUCHED::onObjectTouch() { eng::Log::info("Touched"); }

void TouchInfo::describe() {
    eng::ComponentRegistry::instance()
        .component<TouchInfo>("TouchInfo")
        .staticField("tagInfo", &TouchInfo::tagInfo)
        .staticField("pos", &TouchInfo::pos)
        .field("range", &TouchInfo::range);
}
void TOUCHED::describe() { eng::ComponentRegistry::instance().component<TOUCHED>("TOUCHED"); }
void Unit::describe() { eng::ComponentRegistry::instance().component<Unit>("Unit"); }

}  // namespace game
