/*
 * Draws a random spot for the mole on each enable and hands the found spot on through the
 * GameManager's molePos, where a negative value means that none is stored. In "Story2-2" and
 * "Story2-3" onEnable reads that value to place the child, the dog and the camera. A touch from
 * close by overwrites it with the mole's current spot.
 */
#include "game/story/story2/Story2_MoleCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/story/story2/Story2_Manager.h"

namespace game {

void Story2_MoleCtrl::onEnable() {
    random = eng::Random::range(0, kSpots);
    const auto spot = static_cast<size_t>(random);
    // A spot without an entry leaves the mole where it stands.
    if (spot < emergeSpots.size() && emergeSpots[spot])
        transform().setPosition(emergeSpots[spot]->transform().position());
    if (spot < list.size())
        if (auto* sr = object().getComponent<eng::SpriteRenderer>()) sr->setSprite(list[spot]);
    auto& world = engine().world();
    if (eng::SceneObject* p = world.find("Player")) player = p->ref();
    if (eng::SceneObject* d = world.find("d_f_00")) dog = d->ref();
    // Overrides any range given in the scene file.
    range = kRange;
    auto& gm = GameManager::instance;
    if (!gm) return;
    const std::string& scene = engine().scenes().activeSceneName();
    // The figures are placed before an empty molePos is filled in below, so the draw made in this
    // call does not move them. With 2 stored and 0 drawn, the child starts at charSpots[2] while
    // the mole comes up at emergeSpots[0].
    if ((scene == "Story2-2" || scene == "Story2-3") && gm->molePos >= 0) placeFigures(gm->molePos);
    if (gm->molePos < 0) gm->molePos = random;
}

void Story2_MoleCtrl::placeFigures(int spot) {
    const auto i = static_cast<size_t>(spot);
    if (i >= charSpots.size() || !charSpots[i]) return;
    const eng::Vec3 at = charSpots[i]->transform().position();
    if (player) player->transform().setPosition(at);
    if (dog) dog->transform().setPosition(at - eng::Vec3(5, 5, 0));
    // The camera starts on the child, so the scene does not open on an empty stretch of field.
    if (eng::SceneObject* cam = engine().world().find("Main Camera"))
        cam->transform().setPosition(eng::Vec3(at.x, at.y, cam->transform().position().z));
}

void Story2_MoleCtrl::onObjectTouch() {
    if (!player) return;
    const std::string& scene = engine().scenes().activeSceneName();
    if (scene != "Story2-1" && scene != "Story2-2") return;
    // Depth is left out, and a distance of exactly 15 still counts: offsets of 9 and 12 give
    // sqrt(81 + 144) = 15.
    if (eng::distance(player->transform().position().xy(), transform().position().xy()) > range) return;
    if (eng::SceneObject* m = engine().world().find("Story2-1_Mgr"))
        if (auto* mgr = m->getComponent<Story2_Manager>()) mgr->isMoleClicked = true;
    if (GameManager::instance) GameManager::instance->molePos = random;
}

void Story2_MoleCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<Story2_MoleCtrl>("Story2_MoleCtrl")
        .field("emergeSpots", &Story2_MoleCtrl::emergeSpots)
        .field("charSpots", &Story2_MoleCtrl::charSpots)
        .field("list", &Story2_MoleCtrl::list)
        .field("random", &Story2_MoleCtrl::random)
        .field("player", &Story2_MoleCtrl::player)
        .field("dog", &Story2_MoleCtrl::dog)
        .field("range", &Story2_MoleCtrl::range);
}

}  // namespace game
