/*
 * Handles one flock's chase, from the touch to its disappearance. onObjectTouch does the immediate
 * part: the dog's bark, the flight animation, the manager's count, the push and the arrow. It then
 * starts Bird, which takes another second to rest the dog and switch the flock off. The manager
 * must be found in beforeFirstFrame, or the chase is not counted.
 */
#include "game/story/story3/Story3_1_ObjectCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/StepPace.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/story/story3/Story3_1_Manager.h"

namespace game {
namespace {
eng::Animator* dogAnimator() {
    // A free function has no component to ask for the engine, so it goes through the current one.
    eng::SceneObject* dog = eng::Engine::current().world().find("d_f_00");
    return dog ? dog->getComponent<eng::Animator>() : nullptr;
}
}  // namespace

void Story3_1_ObjectCtrl::beforeFirstFrame() {
    if (eng::SceneObject* m = engine().world().find("Story3-1Mgr"))
        myManager = refTo(m->getComponent<Story3_1_Manager>());
    anim = refTo(object().getComponent<eng::Animator>());
    // A source set in the scene file is kept, unlike the manager and the animator, which are
    // looked up afresh.
    if (!_audio) _audio = refTo(object().getComponent<eng::AudioSource>());
}

void Story3_1_ObjectCtrl::onObjectTouch() {
    if (isClickd || !playerTr) return;
    // This distance includes depth, so a difference in z between child and flock uses up part of
    // the range.
    if (eng::distance(playerTr->transform().position(), transform().position()) > range) return;
    eng::SceneObject* dog = engine().world().find("d_f_00");
    if (eng::Animator* a = dogAnimator(); a && dog) {
        // The dog barks towards the flock's side.
        if (dog->transform().position().x - transform().position().x > 0)
            a->setFloat("LeftBarking", 1);
        else
            a->setFloat("Barking", 1);
    }
    if (anim) anim->setBool("flight", true);
    if (_audio) _audio->playOneShot(bark);
    // Set at once, because the flock stays active for another second and a second touch would
    // lower the count twice.
    isClickd = true;
    if (myManager) myManager->birdsNum -= 1;
    // One push for the next physics step, as strong at every frame rate as at 60 a second.
    if (auto* body = object().getComponent<eng::Rigidbody2D>())
        body->addForce(eng::Vec2(0, 1) * (speed * eng::kTunedFrameTime));
    if (myManager) {
        // The object's name picks the arrow: "birds1" owns arrow1, and a flock with another name
        // switches off arrow2.
        auto& arrow = object().name() == "birds1" ? myManager->arrow1 : myManager->arrow2;
        if (arrow) arrow->setActive(false);
    }
    startSequence(Bird(), "Bird");
}

eng::Sequence Story3_1_ObjectCtrl::Bird() {
    if (auto* collider = object().getComponent<eng::Collider2D>()) collider->setEnabled(false);
    co_await eng::waitSeconds(0.5);
    if (eng::Animator* a = dogAnimator()) {
        // Both values are reset, since this sequence does not know which side the dog barked to.
        a->setFloat("LeftBarking", -1);
        a->setFloat("Barking", -1);
    }
    co_await eng::waitSeconds(0.5);
    object().setActive(false);
}

void Story3_1_ObjectCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<Story3_1_ObjectCtrl>("Story3_1_ObjectCtrl")
        .field("range", &Story3_1_ObjectCtrl::range)
        .field("playerTr", &Story3_1_ObjectCtrl::playerTr)
        .field("speed", &Story3_1_ObjectCtrl::speed)
        .field("isClickd", &Story3_1_ObjectCtrl::isClickd)
        .field("myManager", &Story3_1_ObjectCtrl::myManager)
        .field("anim", &Story3_1_ObjectCtrl::anim)
        .field("_audio", &Story3_1_ObjectCtrl::_audio)
        .field("bark", &Story3_1_ObjectCtrl::bark);
}

}  // namespace game
