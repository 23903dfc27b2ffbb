/*
 * Serves three scenes with one class, each hook checking the active scene's name before it acts.
 * In "Story5-2" the start records where the objects stand and launches the car's sequence, which
 * follows eventCnt from stop to stop. The dark point of a fade later swaps the objects and uses
 * the recorded positions. The other scenes use only the fades, sounds or progress hooks.
 */
#include "game/story/story5/Story5_2_Manager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/core/GameManager.h"
#include "game/explore/PathFinding.h"

namespace game {

bool Story5_2_Manager::inScene(const char* name) const { return engine().scenes().activeSceneName() == name; }

bool Story5_2_Manager::arrived(eng::Vec2 at, eng::Vec2 target) {
    // A car at (3.9, -0.4) has arrived at (3.2, 0.7), since both cut to (3, 0); it therefore stops
    // near a point, not exactly on it.
    return std::trunc(at.x) == std::trunc(target.x) && std::trunc(at.y) == std::trunc(target.y);
}

void Story5_2_Manager::onSceneStart() {
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
    if (!inScene("Story5-2")) return;
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    // A missing object still gets an entry, so that startPositions_ keeps the same indexes as
    // objects.
    for (auto& o : objects) startPositions_.push_back(o ? o->transform().position() : eng::Vec3{});
    startSequence(CarMovingByDialogueCount(), "CarMovingByDialogueCount");
}

void Story5_2_Manager::beforeSwitchingOn(int index) {
    // "Story5-4" has no fade between its events.
    if (index >= 2 && (inScene("Story5-2") || inScene("Story5-3")))
        startSequence(FadeInAndOut(2, false), "FadeInAndOut");
}

void Story5_2_Manager::atDarkPoint() {
    if (!inScene("Story5-2")) return;
    // Touches during the ride moved the hidden child with the path finder: the riders come
    // out where the scene placed them, and no walk is left over.
    if (auto* pf = aStar ? aStar->getComponent<PathFinding>() : nullptr) pf->wayQueue.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        eng::SceneObject* o = objects[i].get();
        if (!o) continue;
        // Each object flips from its own state, so one list holds both those that leave and those
        // that appear.
        const bool on = !o->activeSelf();
        // Only objects coming on are put back, and before they are switched on, so they do not
        // show up at a place they were moved to while hidden.
        if (on && i < startPositions_.size()) o->transform().setPosition(startPositions_[i]);
        o->setActive(on);
    }
}

void Story5_2_Manager::beforeClosingFade() {
    if (inScene("Story5-4") && _audio) _audio->playOneShot(stuckSound);
}

void Story5_2_Manager::writeProgress() {
    // The shared progress is written first; the credits flag is added only in "Story5-4".
    StorySceneManager::writeProgress();
    if (inScene("Story5-4")) GameManager::instance->isCredit = true;
}

eng::Sequence Story5_2_Manager::CarMovingByDialogueCount() {
    bool underWay = false;
    eng::Vec2 target{};
    eng::StepPace pace(kCarStep);
    while (true) {
        // Every look counts its time, so a trip's first step covers no time spent standing.
        const float step = pace.distance(kCarSpeed);
        // Both stops must exist before the car moves at all, because eventCnt indexes points
        // directly with 0 or 1.
        if (car && points.size() >= 2) {
            // The target is chosen only while the car stands. If eventCnt goes from 0 to 1 on the
            // way, the car first finishes the trip to points[0] and then heads for points[1]; a
            // trip begun earlier also runs to its end after event 2 starts.
            if (!underWay && (eventCnt == 0 || eventCnt == 1)) {
                target = points[static_cast<size_t>(eventCnt)];
                // At a stop this is worked out again on each look and stays false until eventCnt
                // brings a new target.
                underWay = !arrived(car->transform().position().xy(), target);
            }
            if (underWay) {
                const eng::Vec2 at = eng::moveTowards(car->transform().position().xy(), target, step);
                car->transform().setPosition({at.x, at.y, 0});
                underWay = !arrived(at, target);
            }
        }
        co_await eng::waitSeconds(kCarStep);
    }
}

void Story5_2_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story5_2_Manager>("Story5_2_Manager");
    describeShared(b);
    b.field("objects", &Story5_2_Manager::objects)
        .field("objectGain", &Story5_2_Manager::objectGain)
        .field("stuckSound", &Story5_2_Manager::stuckSound)
        .field("_audio", &Story5_2_Manager::_audio)
        .field("points", &Story5_2_Manager::points)
        .field("car", &Story5_2_Manager::car)
        .field("namsaeng", &Story5_2_Manager::namsaeng);
}

}  // namespace game
