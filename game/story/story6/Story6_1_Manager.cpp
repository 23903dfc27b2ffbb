/*
 * Directs the boarding and the ending of the subway scene as two long sequences. Each waits
 * briefly in game time, stops the game clock, works through its fades, sounds and object changes
 * in real time, and then sets the clock going again. The hooks of the shared scene manager start
 * them: boarding between events, the ending at the closing fade. Both draw on the same fade panel,
 * which onSceneStart makes black.
 */
#include "game/story/story6/Story6_1_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/StepPace.h"

namespace game {

void Story6_1_Manager::onSceneStart() {
    _audio = refTo(object().getComponent<eng::AudioSource>());
    aStar = engine().world().find("A*") ? engine().world().find("A*")->ref() : eng::Ref<eng::SceneObject>{};
    eventCnt = 0;
    if (fadeImage) fadeImage->setColor({0, 0, 0, 1});
}

void Story6_1_Manager::playOnce(const eng::AudioClipRef& clip) const {
    // A missing source or clip just means silence, so callers need no check of their own.
    if (_audio && clip) _audio->playOneShot(clip);
}

void Story6_1_Manager::beforeSwitchingOn(int index) {
    if (index >= 1 && index < eventCount()) startSequence(BoardingFade(), "FadeInAndOut");
}

void Story6_1_Manager::beforeClosingFade() { startSequence(EndingFade(), "FadeInAndOut"); }

void Story6_1_Manager::beforeNextScene() {
    // The ending picture at full strength while the story loader takes over.
    if (fadeImage) {
        fadeImage->setEnabled(true);
        // EndingFade leaves the panel almost transparent, so its alpha is raised again here.
        fadeImage->setColor({1, 1, 1, 1});
    }
}

eng::Sequence Story6_1_Manager::BoardingFade() {
    if (fadeImage) fadeImage->setEnabled(true);
    // This wait runs on game time and must come before the clock stops, or it would not end.
    co_await eng::waitSeconds(0.3);
    auto& clock = engine().clock();
    // From here until the scale is 1 again, each wait in this sequence has to be a real-time one.
    // Game-time waits elsewhere, such as the event script's ride, stand still meanwhile.
    clock.setScale(0);
    if (outTrain) outTrain->setActive(false);
    playOnce(doorOpened);
    float t = 0;
    eng::StepPace toBlack(kStepSeconds, eng::StepPace::Time::Real);
    // The test follows the drawing, so the last colour set has t at 1 or more and the screen is
    // fully black. At one step per pass that takes 65 passes (65 x 0.0156 = 1.014), about half a
    // second.
    do {  // to black
        t += kEndingStep * toBlack.steps();
        if (fadeImage) fadeImage->setColor({0, 0, 0, t});
        co_await eng::waitRealSeconds(kStepSeconds);
    } while (t < 1);
    // The carriage comes on and the child goes off while the panel is black, so neither change is
    // seen.
    for (auto& o : objects)
        if (o) o->setActive(true);
    co_await eng::waitRealSeconds(1);
    if (player) player->setActive(false);
    playOnce(doorClosed);
    co_await eng::waitRealSeconds(1);
    t = 0;
    // A new pace starts here, so the two seconds spent in the dark do not count as fading time.
    eng::StepPace fromBlack(kStepSeconds, eng::StepPace::Time::Real);
    do {  // from black
        t += kEndingStep * fromBlack.steps();
        if (fadeImage) fadeImage->setColor({0, 0, 0, 1 - t});
        co_await eng::waitRealSeconds(kStepSeconds);
    } while (t < 1);
    playOnce(trainDepart);
    co_await eng::waitRealSeconds(1);
    // The clock resumes only after the departure sound has had a second of real time.
    clock.setScale(1);
    if (fadeImage) fadeImage->setEnabled(false);
}

void Story6_1_Manager::setEndingAlpha(float t) {
    // Picture and family are set to white and the words to black, all with one alpha, so they fade
    // as a single image.
    if (fadeImage) fadeImage->setColor({1, 1, 1, t});
    if (finText) finText->setColor({0, 0, 0, t});
    for (auto& c : character)
        if (c) c->setColor({1, 1, 1, t});
}

eng::Sequence Story6_1_Manager::EndingFade() {
    if (fadeImage) fadeImage->setEnabled(true);
    co_await eng::waitSeconds(0.3);
    auto& clock = engine().clock();
    clock.setScale(0);
    // The panel changes from plain black to the ending picture before the first alpha step is
    // drawn.
    if (fadeImage) fadeImage->setSprite(endingSprite);
    eng::StepPace fadeIn(kStepSeconds, eng::StepPace::Time::Real);
    // Here t is tested before it is used, so alpha stays below 1: at one step per pass the 64th
    // draws 0.9984 and the 65th ends the loop.
    for (float t = kEndingStep * fadeIn.steps(); t < 1; t += kEndingStep * fadeIn.steps()) {
        setEndingAlpha(t);
        co_await eng::waitRealSeconds(kStepSeconds);
    }
    co_await eng::waitRealSeconds(1.5);
    // Black has to be up before the fade-out, so that the picture sinks into black and does not
    // uncover the carriage.
    if (justBlack) justBlack->setEnabled(true);
    eng::StepPace fadeOut(kStepSeconds, eng::StepPace::Time::Real);
    for (float u = kEndingStep * fadeOut.steps(); u < 1; u += kEndingStep * fadeOut.steps()) {
        setEndingAlpha(1 - u);
        co_await eng::waitRealSeconds(kStepSeconds);
    }
    // Saving starts as a sequence of its own while the clock still stands; the clock resumes one
    // real second later.
    startSequence(SaveGameData(), "SaveGameData");
    co_await eng::waitRealSeconds(1);
    clock.setScale(1);
}

void Story6_1_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story6_1_Manager>("Story6_1_Manager");
    describeShared(b);
    b.field("objects", &Story6_1_Manager::objects)
        .field("pillar", &Story6_1_Manager::pillar)
        .field("background", &Story6_1_Manager::background)
        .field("player", &Story6_1_Manager::player)
        .field("outTrain", &Story6_1_Manager::outTrain)
        .field("finText", &Story6_1_Manager::finText)
        .field("endingSprite", &Story6_1_Manager::endingSprite)
        .field("character", &Story6_1_Manager::character)
        .field("justBlack", &Story6_1_Manager::justBlack)
        .field("_audio", &Story6_1_Manager::_audio)
        .field("doorOpened", &Story6_1_Manager::doorOpened)
        .field("doorClosed", &Story6_1_Manager::doorClosed)
        .field("trainDepart", &Story6_1_Manager::trainDepart)
        .field("trainArrived", &Story6_1_Manager::trainArrived);
}

}  // namespace game
