// The one dialogue box of the game: portraits, speech bubble and the typed sentence. It
// opens a conversation, types each sentence out letter by letter, advances on a tap and
// keeps walking, the diary button and the back-to-menu arrow off while it runs. The first
// one created survives every scene change; later copies remove themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogue/Dialogue.h"

namespace game {

class DialogueManager : public eng::Component {
public:
    static eng::Ref<DialogueManager> instance;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::SpriteRenderer> rendererSprite, rendererSprite_2, rendererSprite_3;
    eng::Ref<eng::Image> blur;
    eng::Ref<eng::SpriteRenderer> rendererDialogueWindow;
    eng::Ref<eng::Image> touchImage;
    eng::Ref<eng::SceneObject> Astar;
    std::vector<std::string> listSentences;
    std::vector<std::shared_ptr<DialogueWindowSprites>> listDialogueWindows;
    /// Sentences of the running conversation typed out completely; also the index of the
    /// sentence being prepared or typed.
    int count = 0;
    /// Taps are ignored until the first typing step of a conversation has waited once.
    bool isFirstTalking = false;
    eng::Ref<eng::Animator> animSprite, animSprite_2, animSprite_3;
    eng::Ref<eng::Animator> animDialogueWindow;
    bool talking = false;
    /// A sentence is being prepared or typed (taps to advance are ignored).
    bool isSentenceOutput = true;
    bool isPlayerParticipated = false;
    /// The side (0 or 1) a newly arriving third speaker takes.
    int nextSpeaker = 1;
    /// Speaker names by side, when the child does not take part.
    std::vector<std::string> speakerList;
    eng::Ref<eng::Canvas> cv;
    std::string curSceneName;
    /// Every tap that moves the conversation on answers with this (soft) sound.
    eng::AudioClipRef advanceSound;
    /// A sentence of `barkSpeaker` that says "멍멍" barks with `barkSound` as it starts.
    eng::AudioClipRef barkSound;
    std::string barkSpeaker;

    /// Starts a conversation (through NPC_for_test_Dialogue::StartDialogue).
    void ShowDialogue(const Dialogue& dialogue);
    /// Closes the box from outside (back to the menu).
    void ExitDialogue();
    /// The closing: 0.1 s, then everything back to idle and walking on again.
    eng::Sequence ProlongExit();
    /// Picks the bubble side and which portrait steps forward for sentence `count`.
    void SetChangeByWindowName();
    /// Prepares and types sentence `count`.
    eng::Sequence SentenceSequence();

    /// Local text positions for the two sides, in the box's canvas units.
    static constexpr float kTextSide0X = 95017, kTextSide1X = 18191, kTextY = 15189;
    static constexpr int kFontSize = 400;
    static constexpr const char* kSentenceSequence = "SentenceSequence";
    static constexpr const char* kProlongExit = "ProlongExit";

    const std::vector<eng::SpriteRef>& portraits() const { return listSprites; }
    const std::vector<eng::SpriteRef>& startPortraits() const { return listInitImages; }
    /// The box is closing (the 0.1 s after the last tap, back to the menu, a loader).
    bool closing() const { return closing_; }
    /// The box shows a conversation and a tap goes on with it (it finishes the sentence being
    /// typed or brings the next): not while a lead-in waits, the box changes or closes. A
    /// press it took in this frame counts too, whether asked before or after its frame tick.
    bool takesTaps() const;

    static void describe();

protected:
    void onCreate() override;
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    eng::SpriteRef portraitOf(int sentence) const;
    void playOneShot(const eng::AudioClipRef& clip) const;
    std::shared_ptr<DialogueWindowSprites> windowOf(int sentence) const;
    void showFirstSentence();
    void placeText(const std::string& sentence);
    /// Side 0 or 1 speaks: its bubble picture, its portrait (kept when `s` is empty) forward.
    void showSide(int side, const eng::SpriteRef& bubble, const eng::SpriteRef& s);
    void setChange(bool side0Back);
    void setHudButtons(bool on);
    bool tapToAdvance() const;

    std::vector<eng::SpriteRef> listSprites;
    std::vector<eng::SpriteRef> listInitImages;
    bool typing_ = false;             ///< a sentence is being typed out, character by character
    bool preparing_ = false;          ///< the box changes its window or portrait for the next sentence
    bool pressWhileTyping_ = false;   ///< a press came during typing: finish the sentence
    bool closing_ = false;            ///< the closing wait runs; taps are ignored
    uint64_t tapFrame_ = UINT64_MAX;  ///< the frame of the last press the box took
};

}  // namespace game
