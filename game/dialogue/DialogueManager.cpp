/*
 * Shows conversations in a speech box that types one sentence per tap. ShowDialogue() copies a
 * checked record into parallel lists and starts SentenceSequence(), which types the sentence at
 * count and then raises count. On a tap frameTick() starts that sequence again, or ProlongExit()
 * once count has reached the end of the list; closing empties the lists and lowers talking. The
 * flags preparing_, isSentenceOutput, typing_ and closing_ mark the phase the sequences are in,
 * and frameTick() reads them to decide what a press may do.
 */
#include "game/dialogue/DialogueManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"

namespace game {

eng::Ref<DialogueManager> DialogueManager::instance;

namespace {
constexpr const char* kAppear = "Appear";
// True on the portrait that stands back, so the side that speaks has it false.
constexpr const char* kChange = "Change";

// The sentence split into its characters (UTF-8 code points): the box types a Korean
// syllable at a time, never a stray byte of one.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // UTF-8 continuation bytes have the top bits 10, which the mask 0xC0 leaves as 0x80. The
        // syllable "멍" takes three bytes, so n grows from 1 to 3. Starting at 1 keeps the outer
        // loop moving even on a malformed byte.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool contains(const std::vector<std::string>& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
}
}  // namespace

// The first box survives scene changes; a copy brought by a later scene destroys its whole object,
// so the references and the running conversation of the first stay in use.
void DialogueManager::onCreate() {
    auto& world = engine().world();
    if (!instance) {
        instance = ref<DialogueManager>();
        world.keepAcrossScenes(object());
    } else {
        world.destroy(object());
    }
}

void DialogueManager::beforeFirstFrame() {
    count = 0;
    blur->setEnabled(false);
    isPlayerParticipated = false;
    nextSpeaker = 1;
    isFirstTalking = false;
    text->setText("");
    listSentences.clear();
    listSprites.clear();
    listDialogueWindows.clear();
    listInitImages.clear();
    speakerList.clear();
    touchImage->setEnabled(false);
    cv = eng::refTo(object().getComponent<eng::Canvas>());
    curSceneName = engine().scenes().activeSceneName();
}

void DialogueManager::frameTick() {
    text->setFontSize(kFontSize);
    const std::string& scene = engine().scenes().activeSceneName();
    if (scene != curSceneName) {
        curSceneName = scene;
        // The canvas outlives the scene whose camera it was using, so it is given the new scene's
        // main camera.
        if (cv) cv->setWorldCamera(eng::Camera::main());
    }
    // Remembers the frame of an accepted tap, so takesTaps() goes on answering yes for the rest of
    // that frame even when the tap itself raises preparing_ or closing_.
    if (engine().input().mouseButtonDown(0) && takesTaps()) tapFrame_ = engine().clock().frameCount();
    // A press while a sentence types finishes it at the next typing step, whichever frame
    // that step falls in (steps come only every other frame at 60 fps).
    if (typing_ && isFirstTalking && engine().input().mouseButtonDown(0)) pressWhileTyping_ = true;
    if (!tapToAdvance()) return;
    playOneShot(advanceSound);
    // SentenceSequence() appends letters to whatever the text holds, so it has to start from
    // empty.
    text->setText("");
    stopAllSequences();
    // count was already raised when the last sentence finished, so it names the next one. With
    // three sentences, the tap after the third finds count at 3 and closes the box.
    if (count >= static_cast<int>(listSentences.size()))
        startSequence(ProlongExit(), kProlongExit);
    else
        startSequence(SentenceSequence(), kSentenceSequence);
}

// Tells whether the box claims a tap. Unlike tapToAdvance() it also says yes while a sentence is
// being typed, when a press finishes the sentence instead of moving on.
bool DialogueManager::takesTaps() const {
    return (talking && isFirstTalking && !closing_ && !preparing_) || tapFrame_ == engine().clock().frameCount();
}

// The test for count above 0 holds taps back until a first sentence has been completed.
bool DialogueManager::tapToAdvance() const {
    const eng::Input& in = engine().input();
    // The held press itself counts as a held button, so any tap passes the second test.
    // Taps while the box closes are ignored: one would stop the closing and bring the
    // conversation back (for instance over the menu after "back to menu, yes").
    return talking && !closing_ && !preparing_ && isFirstTalking && !isSentenceOutput && in.mouseButtonDown(0) &&
           (in.isPointerOverWidget() || in.anyKey()) && count > 0;
}

// Checks the record first, since the code below indexes the bubbles and portraits by sentence
// without testing. The entries are appended to the lists, not put in place of what is there.
void DialogueManager::ShowDialogue(const Dialogue& dialogue) {
    // A refused conversation lowers `talking`, which the event's lead-in raised: the
    // event's watcher then ends the event instead of waiting for ever.
    if (dialogue.sentences.empty()) {
        eng::Log::warning("DialogueManager: a conversation without sentences was not shown");
        // Sentences still in the list mean another conversation is on show, and talking then
        // belongs to that one.
        if (listSentences.empty()) talking = false;
        return;
    }
    if (std::string problem = dialogue.problem(); !problem.empty()) {
        eng::Log::error("DialogueManager: " + problem);
        if (listSentences.empty()) talking = false;
        return;
    }
    if (GameManager* gm = GameManager::instance.get(); gm && gm->diaryOpened) gm->diaryOpened = false;
    setHudButtons(false);
    blur->setEnabled(true);
    eng::SceneObject* stars = engine().world().find("A**");
    eng::SceneObject* pathFinder = stars ? stars->firstChild() : nullptr;
    // Kept so that ProlongExit() can switch the same object on again.
    Astar = eng::refTo(pathFinder);
    if (pathFinder)
        pathFinder->setActive(false);
    else
        eng::Log::info("Astar Not Found");
    talking = true;
    for (size_t i = 0; i < dialogue.sentences.size(); ++i) {
        listSentences.push_back(dialogue.sentences[i]);
        // A record may leave its portraits out; listSprites then stays short and portraitOf()
        // answers with an empty sprite.
        if (!dialogue.sprites.empty()) listSprites.push_back(dialogue.sprites[i]);
        const std::shared_ptr<DialogueWindowSprites>& w = dialogue.dialogueWindows[i];
        listDialogueWindows.push_back(w);
        w->SetName();
        // Settled over all sentences before the first is shown, because showFirstSentence()
        // already picks its side by whether the player speaks anywhere in the conversation.
        if (w->isPlayer()) isPlayerParticipated = true;
    }
    listInitImages.insert(listInitImages.end(), dialogue.InitImages.begin(), dialogue.InitImages.end());
    animSprite->setBool(kAppear, true);
    // The second portrait enters standing back; showFirstSentence() then sets which side is in
    // front.
    if (animSprite_2) {
        animSprite_2->setBool(kAppear, true);
        animSprite_2->setBool(kChange, true);
    }
    animDialogueWindow->setBool(kAppear, true);
    startSequence(SentenceSequence(), kSentenceSequence);
}

void DialogueManager::ExitDialogue() { startSequence(ProlongExit(), kProlongExit); }

// Shows the sentence at count in three stages: bubble and portrait change, a short pause, then the
// typing. Each run handles one sentence and ends by raising count; the next run comes from a tap
// in frameTick().
eng::Sequence DialogueManager::SentenceSequence() {
    // A tap while the box changes its window or portrait must not restart the change: taps
    // faster than the change would hold the conversation still for as long as they go on.
    preparing_ = true;
    // A different window object makes the bubble fold, change while hidden and return, even for
    // the same speaker. With the same window, a missing portrait brings only a short pause, and a
    // new portrait changes sides without folding the bubble. The same window with the same
    // portrait goes straight on.
    if (count == 0) {
        showFirstSentence();
    } else if (windowOf(count) != windowOf(count - 1)) {
        animDialogueWindow->setBool(kAppear, false);
        co_await eng::waitSeconds(0.2);
        SetChangeByWindowName();
        animDialogueWindow->setBool(kAppear, true);
    } else if (!portraitOf(count)) {
        co_await eng::waitSeconds(0.05);
    } else if (portraitOf(count) != portraitOf(count - 1)) {
        co_await eng::waitSeconds(0.1);
        SetChangeByWindowName();
    }
    preparing_ = false;
    if (count >= static_cast<int>(listSentences.size())) co_return;  // closed while preparing
    const std::string sentence = listSentences[static_cast<size_t>(count)];
    placeText(sentence);
    text->setFullText(sentence);  // typed in place: a right-aligned line does not creep left
    // An empty barkSpeaker switches the sound off. The window exists here, since count is within
    // the list and ShowDialogue() refuses records with an empty bubble entry.
    if (!barkSpeaker.empty() && windowOf(count)->Name() == barkSpeaker && sentence.find("멍멍") != std::string::npos)
        playOneShot(barkSound);
    // Raised before the pause, so a tap during it cannot skip the sentence. Such a press does not
    // finish the typing early either, because typing_ is still false.
    isSentenceOutput = true;
    co_await eng::waitSeconds(0.3);
    typing_ = true;
    pressWhileTyping_ = false;
    // A letter every other frame at 60 frames a second, and as many letters a second at any
    // frame rate: each step types the letters the time since the last one is owed.
    constexpr double kTypeStep = 0.02;
    const std::vector<std::string> letters = characters(sentence);
    eng::StepPace pace(kTypeStep);
    float owed = 0;
    for (size_t typed = 0; typed < letters.size();) {
        // owed carries the fraction over to the next step. If it reaches 2.5, two letters are
        // typed and 0.5 remains; if it is below 1, no letter appears this time.
        for (owed += pace.steps(); owed >= 1 && typed < letters.size(); owed -= 1)
            text->setText(text->text() + letters[typed++]);
        // A press noted by the frame tick since the last step, or one in this very frame.
        if (pressWhileTyping_ || (isFirstTalking && engine().input().mouseButtonDown(0))) {
            text->setText(sentence);
            break;
        }
        co_await eng::waitSeconds(kTypeStep);
        // Stays false through the first typing step of a conversation, so the press that opened
        // the box does not also complete its first sentence.
        isFirstTalking = true;
    }
    typing_ = false;
    pressWhileTyping_ = false;
    // An empty sentence never enters the loop, so the flag is raised here as well; without it no
    // tap could move on.
    isFirstTalking = true;
    isSentenceOutput = false;
    // Raised last: until now count names the sentence on show, and the lookups above depend on
    // that.
    count += 1;
}

void DialogueManager::playOneShot(const eng::AudioClipRef& clip) const {
    GameManager* gm = GameManager::instance.get();
    if (clip && gm && gm->_audio) gm->_audio->playOneShot(clip);
}

// Chooses the opening side. The player always takes side 0; if the player speaks later but someone
// else begins, that speaker takes side 1. Without the player, the first speaker takes side 0 and
// becomes entry 0 of speakerList, which SetChangeByWindowName() reads later.
void DialogueManager::showFirstSentence() {
    touchImage->setEnabled(true);
    const std::shared_ptr<DialogueWindowSprites> w0 = windowOf(0);
    if (w0->isPlayer()) {
        rendererDialogueWindow->setSprite(w0->dwSprites[0]);
        setChange(false);
    } else if (isPlayerParticipated) {
        rendererDialogueWindow->setSprite(w0->dwSprites[1]);
        setChange(true);
    } else {
        rendererDialogueWindow->setSprite(w0->dwSprites[0]);
        setChange(false);
    }
    auto start = [this](size_t i) { return i < listInitImages.size() ? listInitImages[i] : eng::SpriteRef(); };
    rendererSprite->setSprite(start(0));
    if (!isPlayerParticipated) speakerList.push_back(w0->Name());
    // With no second or third start image, the renderer keeps the picture it had.
    if (rendererSprite_2 && listInitImages.size() > 1) rendererSprite_2->setSprite(start(1));
    if (rendererSprite_3 && listInitImages.size() > 2) rendererSprite_3->setSprite(start(2));
}

// Works from the animator flags, not from the speaker, so it must run after the side has been set.
// A sentence starting with "[" is centred vertically; others start at the top.
void DialogueManager::placeText(const std::string& sentence) {
    const bool narration = sentence.rfind('[', 0) == 0;
    if (!animSprite->getBool(kChange)) {
        text->setAlignment(narration ? eng::TextAnchor::MiddleRight : eng::TextAnchor::UpperRight);
        text->transform().setLocalPosition({kTextSide0X, kTextY, 0});
    } else if (animSprite_2 && animSprite_2->getBool(kChange)) {
        // Both portraits stand back: the text stays where it was.
    } else {
        text->setAlignment(narration ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::UpperLeft);
        text->transform().setLocalPosition({kTextSide1X, kTextY, 0});
    }
}

// Picks the side for the sentence at count. With the player in the conversation the sides are
// fixed, the player on 0 and everyone else on 1. Otherwise the position of a name in speakerList
// is its side.
void DialogueManager::SetChangeByWindowName() {
    const std::shared_ptr<DialogueWindowSprites> w = windowOf(count);
    // The conversation may have been closed during the wait before this call, and then the list
    // holds no window.
    if (!w) return;
    const std::string& n = w->Name();
    const eng::SpriteRef s = portraitOf(count);
    if (isPlayerParticipated) {
        // After the first sentence, every bubble of a conversation with the child shows
        // its side-1 picture; only the portraits change sides.
        showSide(w->isPlayer() ? 0 : 1, w->dwSprites[1], s);
        // Once the talk moves on from the first sentence, a third portrait stands back and leaves.
        if (animSprite_3) {
            animSprite_3->setBool(kChange, true);
            if (animSprite_3->getBool(kAppear)) animSprite_3->setBool(kAppear, false);
        }
        return;
    }
    // Both sides are taken and a new name speaks, so it replaces one of them, and nextSpeaker
    // flips for the next newcomer. With A and B listed and nextSpeaker at 1, C replaces B; a later
    // D then replaces A on side 0.
    if (speakerList.size() >= 2 && !contains(speakerList, n)) {
        const int side = nextSpeaker;
        speakerList[static_cast<size_t>(side)] = n;
        showSide(side, w->dwSprites[static_cast<size_t>(side)], s);
        nextSpeaker = side == 0 ? 1 : 0;
        return;
    }
    // Here the name is listed already or a side is still free, so adding it keeps the list at two
    // names at most.
    if (!contains(speakerList, n)) speakerList.push_back(n);
    const auto at = std::find(speakerList.begin(), speakerList.end(), n) - speakerList.begin();
    const int side = at == 0 ? 0 : 1;
    showSide(side, w->dwSprites[static_cast<size_t>(side)], s);
}

// An empty portrait leaves the old picture in place, but the sides still change.
void DialogueManager::showSide(int side, const eng::SpriteRef& bubble, const eng::SpriteRef& s) {
    rendererDialogueWindow->setSprite(bubble);
    if (side == 0) {
        if (s) rendererSprite->setSprite(s);
        setChange(false);
    } else {
        if (rendererSprite_2 && s) rendererSprite_2->setSprite(s);
        setChange(true);
    }
}

// The two flags are always set opposite to each other, so one portrait is in front while the other
// stands back.
void DialogueManager::setChange(bool side0Back) {
    animSprite->setBool(kChange, side0Back);
    if (animSprite_2) animSprite_2->setBool(kChange, !side0Back);
}

// Closes the box and returns it to its idle state. It serves both the tap after the last sentence
// and a call from outside through ExitDialogue(), which can come in the middle of a sentence.
eng::Sequence DialogueManager::ProlongExit() {
    // Raised before the wait, so taps during it neither advance nor restart the conversation.
    closing_ = true;
    co_await eng::waitSeconds(0.1);
    setHudButtons(true);
    blur->setEnabled(false);
    text->setText("");
    count = 0;
    isPlayerParticipated = false;
    listSentences.clear();
    listSprites.clear();
    listDialogueWindows.clear();
    listInitImages.clear();
    speakerList.clear();
    for (const eng::Ref<eng::Animator>& a : {animSprite, animSprite_2, animSprite_3}) {
        if (!a) continue;
        a->setBool(kAppear, false);
        a->setBool(kChange, false);
    }
    animDialogueWindow->setBool(kAppear, false);
    talking = false;
    isFirstTalking = false;
    touchImage->setEnabled(false);
    if (Astar)
        Astar->setActive(true);
    else
        eng::Log::info("Astar Not Found");
    // Closed from outside (back to the menu, a loader) while a sentence was still typing:
    // that typing must not go on into the idle box.
    stopSequence(kSentenceSequence);
    // A stopped sequence never reaches its own resets, so they are done here. Left raised,
    // preparing_ would block taps until another sentence had cleared it.
    typing_ = false;
    preparing_ = false;
    closing_ = false;
}

// Hides the diary and arrow buttons during a conversation and brings them back after it; does
// nothing without a GameManager.
void DialogueManager::setHudButtons(bool on) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (gm->diary) gm->diary->setEnabled(on);
    if (gm->arrow) gm->arrow->setEnabled(on);
}

// Out of range gives an empty sprite, which callers take as "keep the portrait on show".
eng::SpriteRef DialogueManager::portraitOf(int sentence) const {
    if (sentence < 0 || static_cast<size_t>(sentence) >= listSprites.size()) return {};
    return listSprites[static_cast<size_t>(sentence)];
}

// Past the end gives a null pointer. SentenceSequence() can therefore compare neighbouring windows
// before it has checked count against the list.
std::shared_ptr<DialogueWindowSprites> DialogueManager::windowOf(int sentence) const {
    if (sentence < 0 || static_cast<size_t>(sentence) >= listDialogueWindows.size()) return {};
    return listDialogueWindows[static_cast<size_t>(sentence)];
}

void DialogueManager::describe() {
    auto& r = eng::ComponentRegistry::instance();
    r.component<DialogueManager>("DialogueManager")
        .staticField("instance", &instance)
        .field("text", &DialogueManager::text)
        .field("rendererSprite", &DialogueManager::rendererSprite)
        .field("rendererSprite_2", &DialogueManager::rendererSprite_2)
        .field("rendererSprite_3", &DialogueManager::rendererSprite_3)
        .field("blur", &DialogueManager::blur)
        .field("rendererDialogueWindow", &DialogueManager::rendererDialogueWindow)
        .field("touchImage", &DialogueManager::touchImage)
        .field("Astar", &DialogueManager::Astar)
        .field("listSentences", &DialogueManager::listSentences)
        .field("listDialogueWindows", &DialogueManager::listDialogueWindows)
        .field("count", &DialogueManager::count)
        .field("isFirstTalking", &DialogueManager::isFirstTalking)
        .field("animSprite", &DialogueManager::animSprite)
        .field("animSprite_2", &DialogueManager::animSprite_2)
        .field("animSprite_3", &DialogueManager::animSprite_3)
        .field("animDialogueWindow", &DialogueManager::animDialogueWindow)
        .field("talking", &DialogueManager::talking)
        .field("isSentenceOutput", &DialogueManager::isSentenceOutput)
        .field("isPlayerParticipated", &DialogueManager::isPlayerParticipated)
        .field("nextSpeaker", &DialogueManager::nextSpeaker)
        .field("speakerList", &DialogueManager::speakerList)
        .field("cv", &DialogueManager::cv)
        .field("curSceneName", &DialogueManager::curSceneName)
        .field("advanceSound", &DialogueManager::advanceSound)
        .field("barkSound", &DialogueManager::barkSound)
        .field("barkSpeaker", &DialogueManager::barkSpeaker)
        .property<bool>("closing", [](const DialogueManager& m) { return m.closing(); })
        .property<std::vector<eng::SpriteRef>>("listSprites", [](const DialogueManager& m) { return m.portraits(); })
        .property<std::vector<eng::SpriteRef>>("listInitImages",
                                               [](const DialogueManager& m) { return m.startPortraits(); })
        .method("ExitDialogue", &DialogueManager::ExitDialogue)
        .validate([](const DialogueManager& m) -> std::string {
            // Lists the references used elsewhere without a test. The second and third portraits
            // may be left out, as their uses are guarded. The first one unset is named in the
            // message.
            struct Needed {
                const char* field;
                bool set;
            };
            for (Needed n :
                 {Needed{"text", bool(m.text)}, Needed{"rendererSprite", bool(m.rendererSprite)},
                  Needed{"blur", bool(m.blur)}, Needed{"rendererDialogueWindow", bool(m.rendererDialogueWindow)},
                  Needed{"touchImage", bool(m.touchImage)}, Needed{"animSprite", bool(m.animSprite)},
                  Needed{"animDialogueWindow", bool(m.animDialogueWindow)}})
                if (!n.set) return std::string("the dialogue box needs its \"") + n.field + "\"";
            return "";
        });
}

}  // namespace game
