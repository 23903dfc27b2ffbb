/*
 * Trails the child by walking the dog towards the front of the path finder's waypoint queue, one
 * step per frame. frameTick refreshes qLen and then calls Follow2Player, which chooses by that
 * length: a long queue is followed, a short one means finishing the walk to myDestination and then
 * resting. Clicked is separate from the walking and acts through the scene manager of "Story3-1".
 */
#include "game/story/Story_DogCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/explore/PathFinding.h"
#include "game/story/StorySceneManager.h"

namespace game {

namespace {
// The argument is the dog's place minus the waypoint's, so the sign is turned round: dog at x 2,
// waypoint at x 5 gives d = -3 and a facing of 1.
float facing(float d) { return d > 0 ? -1.0f : d < 0 ? 1.0f : 0.0f; }
PathFinding* pathFinder(const eng::Ref<eng::SceneObject>& aStar) {
    return aStar ? aStar->getComponent<PathFinding>() : nullptr;
}
}  // namespace

// "Story3-1" is absent because frameTick handles it in its own branch, which also sets the path
// finder's moveSpeed.
bool Story_DogCtrl::follows(const std::string& s) {
    return s == "Story1-1" || s == "Story1-2" || s == "Story1-3" || s == "Story2-1" || s == "Story2-2" ||
           s == "Story2-3" || s == "Story3-2" || s == "Story3-3" || s == "TestingScene";
}

void Story_DogCtrl::beforeFirstFrame() {
    interval = 6;
    sceneName = engine().scenes().activeSceneName();
    eng::SceneObject* stars = engine().world().find("A**");
    A_star = stars && stars->firstChild() ? stars->firstChild()->ref() : eng::Ref<eng::SceneObject>();
    PathFinding* pf = pathFinder(A_star);
    qLen = pf ? static_cast<int>(pf->wayQueue.size()) : 0;
    // Starting with its own position as destination keeps the dog still while the first queue is
    // short: the nearlyEqual test finds it has already arrived.
    myDestination = transform().position().xy();
    speed = 10;
}

void Story_DogCtrl::frameTick() {
    PathFinding* pf = pathFinder(A_star);
    qLen = pf ? static_cast<int>(pf->wayQueue.size()) : 0;
    if (sceneName == "Story3-1") {
        if (pf) pf->moveSpeed = 40;
        Follow2Player();
    } else if (follows(sceneName)) {
        Follow2Player();
    }
}

void Story_DogCtrl::Follow2Player() {
    PathFinding* pf = pathFinder(A_star);
    if (!pf) return;
    const eng::Vec2 here = transform().position().xy();
    auto moveTo = [&](eng::Vec2 p) {
        // The step is scaled by frame time: at speed 10 a frame of 0.02 s allows 0.2 units.
        transform().setPosition(eng::Vec3(eng::moveTowards(here, p, speed * eng::frameTime()), 0));
    };
    // With interval 6, five or fewer waypoints end the following. The dog first completes the way
    // to myDestination, and only a later tick that finds it there switches "Walking" off.
    if (qLen < interval) {
        myQueue = pf->wayQueue;
        if (!myQueue.empty() && !eng::nearlyEqual(here, myDestination)) {
            moveTo(myDestination);
            return;
        }
        if (playerAnim) playerAnim->setBool("Walking", false);
        return;
    }
    // Here interval is a distance: closer than 6 units to the seeker, the dog takes no step and
    // its animator keeps its last values.
    if (pf->seeker && eng::distance(here, pf->seeker->transform().position().xy()) < static_cast<float>(interval))
        return;
    myQueue = pf->wayQueue;
    // front() needs a filled queue; the length check above provides that as long as qLen is fresh
    // and interval is above 0.
    moveTo(myQueue.front());
    const eng::Vec2 d = transform().position().xy() - pf->wayQueue.front();
    if (playerAnim) {
        playerAnim->setFloat("DirX", facing(d.x));
        playerAnim->setFloat("DirY", facing(d.y));
        playerAnim->setBool("Walking", true);
    }
    // The waypoint at the front when exactly interval remain is kept as the stopping place for the
    // short-queue branch.
    if (qLen == interval) myDestination = myQueue.front();
}

void Story_DogCtrl::Clicked() {
    if (engine().scenes().activeSceneName() != "Story3-1") return;
    StorySceneManager* mgr = StorySceneManager::of("Story3-1");
    if (mgr && mgr->eventCnt == 1 && mgr->playerClicked1) mgr->playerClicked1->setActive(true);
}

void Story_DogCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<Story_DogCtrl>("Story_DogCtrl")
        .field("sceneName", &Story_DogCtrl::sceneName)
        .field("A_star", &Story_DogCtrl::A_star)
        .field("myQueue", &Story_DogCtrl::myQueue)
        .field("myPos", &Story_DogCtrl::myPos)
        .field("myDestination", &Story_DogCtrl::myDestination)
        .field("qLen", &Story_DogCtrl::qLen)
        .field("speed", &Story_DogCtrl::speed)
        .field("interval", &Story_DogCtrl::interval)
        .field("playerAnim", &Story_DogCtrl::playerAnim)
        .method("Clicked", &Story_DogCtrl::Clicked);
}

}  // namespace game
