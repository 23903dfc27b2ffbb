/*
 * Plays three talks and the shows that follow them. ProlongDialogue opens the talk of a stage;
 * CheckTalking waits until it is over, runs the garden lights (stage 0) or the flowers (stage 1),
 * then advances the script. Both shows clear the manager's isNextConditionToFire while they run
 * and set it again at the end. From stage 0 on, RiverLightPlay runs beside them as its own
 * sequence.
 */
#include "game/story/story4/Story4_3_Event.h"

#include "engine/core/Engine.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr double kLeadIn = 1.5;
constexpr double kRiverHold = 0.5;
constexpr double kLightOn = 0.5;
constexpr double kLightOff = 0.1;
constexpr double kFlowerOn = 0.8;
constexpr double kShowHold = 5.0;
constexpr double kHold = 1.0;
}  // namespace

void Story4_3_Event::setUp() {
    if (eng::SceneObject* p = engine().world().find("Player")) playerTr = p->ref();
}

eng::Sequence Story4_3_Event::ProlongDialogue(int stage) {
    if (stage < 0 || stage > 2) co_return;
    stopWalking();
    raiseTalking();
    co_await eng::waitSeconds(kLeadIn);
    if (stage == 1 && manager().namsaeng) manager().namsaeng->setActive(true);
    npc->StartDialogue();
    if (stage == 0) {
        // RiverLightPlay is a toggle, and Story4_3_Manager::onSceneStart left the flag true.
        // Without this reset the call would darken the river instead of lighting it.
        manager().isRiverOn = false;
        startSequence(RiverLightPlay(), "RiverLightPlay");
    }
}

eng::Sequence Story4_3_Event::RiverLightPlay() {
    auto& m = manager();
    if (m.isRiverOn) {
        // Clearing the flag also ends a loop that is already running, at its next check up to 0.5
        // s later.
        m.isRiverOn = false;
        if (m.river) m.river->setColor({1, 1, 1, 0});
        co_return;
    }
    m.isRiverOn = true;
    while (m.isRiverOn) {
        // Written again every 0.5 s, so a colour set from elsewhere does not last longer than
        // that.
        if (m.river) m.river->setColor({1, 1, 1, 1});
        co_await eng::waitSeconds(kRiverHold);
    }
}

eng::Sequence Story4_3_Event::CheckTalking() {
    co_await waitWhileTalking(rules().pollInterval);
    // Stage 2 has no show and goes straight on to the 1 s hold.
    if (stage_ == 0) {
        co_await gardenLights();  // the block image stays on through the show
    } else if (stage_ == 1) {
        co_await flowers();
    }
    setBlock(false);
    co_await eng::waitSeconds(kHold);
    advance();
}

eng::Sequence Story4_3_Event::gardenLights() {
    auto& m = manager();
    m.isNextConditionToFire = false;
    stopWalking();
    for (size_t i = 0; i < m.garender.size(); ++i) {
        // An empty slot lights nothing but still takes its 0.5 s. With six slots the lights need 3
        // s to come on, stay 5 s, and go out in 0.6 s.
        if (m.garender[i]) m.garender[i]->setActive(true);
        co_await eng::waitSeconds(kLightOn);
    }
    co_await eng::waitSeconds(kShowHold);
    for (size_t i = 0; i < m.garender.size(); ++i) {
        if (m.garender[i]) m.garender[i]->setActive(false);
        co_await eng::waitSeconds(kLightOff);
    }
    m.isNextConditionToFire = true;
}

eng::Sequence Story4_3_Event::flowers() {
    auto& m = manager();
    stopWalking();
    m.isNextConditionToFire = false;
    for (size_t i = 0; i < m.flower.size(); ++i) {
        if (m.flower[i]) m.flower[i]->setActive(true);
        co_await eng::waitSeconds(kFlowerOn);
    }
    co_await eng::waitSeconds(kShowHold);
    // The flowers go out together, with no wait between them, unlike the garden lights.
    for (auto& f : m.flower)
        if (f) f->setActive(false);
    m.isNextConditionToFire = true;
}

void Story4_3_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_3_Event>("Story4_3_Event");
    describeShared(b);
    b.field("playerTr", &Story4_3_Event::playerTr);
}

}  // namespace game
