// The dialogue box: a conversation opens, types each sentence a character at a time,
// advances on taps and closes 0.1 s after the last one; speakers take sides; walking and
// the heads-up buttons are off meanwhile.
#include "DialogueFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using dialoguetest::DialogueScene;
using dialoguetest::Line;
using eng::TextAnchor;

namespace {

// Walks through a whole conversation and checks everything the box takes over on opening and must
// give back on closing: walking, the two heads-up buttons, the blur, the touch image and the
// animation flags.
TEST_F(DialogueScene, OneSentenceIsTypedThenOneTapClosesItAfterATenthOfASecond) {
    talk({{"A", "안녕"}});
    EXPECT_TRUE(dm().talking);
    EXPECT_FALSE(pathFinder().activeSelf()) << "walking is off while the box is open";
    EXPECT_FALSE(gm().diary->enabled());
    EXPECT_FALSE(gm().arrow->enabled());
    EXPECT_TRUE(dm().blur->enabled());
    EXPECT_TRUE(dm().touchImage->enabled());
    ASSERT_TRUE(typed(1));
    EXPECT_EQ(shown(), "안녕");

    // Press and release are sent separately, not with tapBox(), so that the state right after the
    // press frame can be seen.
    t->input().press({960, 540});
    t->frames(1);
    EXPECT_EQ(shown(), "") << "the tap clears the sentence at once";
    t->input().release();
    // With the press frame this makes three frames at 60 per second, 0.05 s, short of the 0.1 s
    // closing delay.
    t->frames(2);
    EXPECT_TRUE(dm().talking) << "still closing, 0.05 s after the tap";
    // Seven more frames, nearly 0.12 s, carry it past the delay.
    t->frames(7);
    EXPECT_FALSE(dm().talking) << "closed 0.15 s after the tap";
    EXPECT_TRUE(dm().listSentences.empty());
    EXPECT_EQ(dm().count, 0);
    EXPECT_TRUE(pathFinder().activeSelf());
    EXPECT_TRUE(gm().diary->enabled());
    EXPECT_TRUE(gm().arrow->enabled());
    EXPECT_FALSE(dm().blur->enabled());
    EXPECT_FALSE(dm().touchImage->enabled());
    EXPECT_FALSE(dm().animSprite->getBool("Appear"));
    EXPECT_FALSE(dm().animDialogueWindow->getBool("Appear"));
}

// The count is the index of the sentence in work and rises only when its typing ends: 0 while the
// first is typed, 1 while it waits for the tap. So the sentence on show after typing is at count -
// 1 in the list.
TEST_F(DialogueScene, CountIsTheSentenceBeingTypedAndBackToZeroAfterClosing) {
    talk({{"A", "하나"}, {"B", "둘"}, {"A", "셋"}});
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(dm().count, n - 1) << "while sentence " << n << " is prepared or typed";
        ASSERT_TRUE(typed(n));
        EXPECT_EQ(shown(), dm().listSentences[static_cast<size_t>(n - 1)]);
        // Half a second of waiting shows that a finished sentence stays until it is tapped.
        t->seconds(0.5);
        EXPECT_EQ(dm().count, n) << "nothing moves on without a tap";
        tapBox();
    }
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    EXPECT_EQ(dm().count, 0);
}

// A Hangul syllable takes three bytes in UTF-8, so typing has to step by characters; stepping by
// bytes would show broken text in between.
TEST_F(DialogueScene, TypesOneKoreanSyllableAtATime) {
    const std::string sentence = "할머니 안녕!";
    talk({{"A", sentence}});
    std::vector<std::string> seen;
    // The condition also does the recording. It runs once before each frame and notes the text
    // before testing the count, so the completed sentence is recorded too.
    ASSERT_TRUE(until([&] {
        if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
        return dm().count == 1;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"", "할", "할머", "할머니", "할머니 ", "할머니 안", "할머니 안녕",
                                              "할머니 안녕!"}));
}

// The same tap that hits the talker must not also count as a tap on the box it opens, neither
// completing the first sentence nor moving past it.
TEST_F(DialogueScene, TheTapThatStartsTheConversationDoesNotSkipTheFirstSentence) {
    talker().dialogue = dialoguetest::conversation(pic, {{"A", "푸실아, 안녕?"}, {"B", "안녕!"}});
    // The tap needs screen coordinates, so the talker's world position is sent through the main
    // camera.
    const eng::Vec2 at = eng::Camera::main()->worldToScreen(talker().transform().position());
    t->tap(at.x, at.y);
    EXPECT_TRUE(eng::Log::contains("Mouse Down"));
    ASSERT_TRUE(dm().talking);
    // Long enough for typing to have begun, too short for the sentence to finish unaided; a
    // shorter text than the full one proves the opening tap did not complete it.
    t->seconds(0.32);
    EXPECT_EQ(dm().count, 0);
    EXPECT_LT(shown().size(), dm().listSentences[0].size()) << "typed letter by letter";
    ASSERT_TRUE(typed(1));
    // A late effect of the opening tap would move the count on during this second.
    t->seconds(1);
    EXPECT_EQ(dm().count, 1);
    EXPECT_TRUE(dm().talking);
    EXPECT_EQ(shown(), dm().listSentences[0]);
}

// Pressing in every frame must give exactly three stages: empty, the first character, the whole
// sentence. The first wait cannot be cut short, but the next one is.
TEST_F(DialogueScene, PressesBeforeTheFirstTypingWaitDoNotCompleteTheSentence) {
    const std::string sentence = "오늘은 정말 좋은 날이구나.";
    talk({{"A", sentence}, {"B", "네!"}});
    // A press in every frame, from the very start.
    std::vector<std::string> seen;
    // Ends with the first finished sentence; the 120 frames, two seconds, only keep a stuck box
    // from looping for ever.
    for (int i = 0; i < 120 && dm().count == 0; ++i) {
        // Press and release fall into the same frame, so every frame brings a new press and not
        // one long hold.
        t->input().press({960, 540});
        t->input().release();
        t->frames(1);
        if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
    }
    ASSERT_EQ(dm().count, 1);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], "오") << "the first character waits whatever is pressed";
    EXPECT_EQ(seen.back(), sentence) << "a later press completes the sentence at once";
    EXPECT_EQ(seen.size(), 3u);
}

// A press during typing has one effect only: the sentence appears whole and the count becomes 1.
// Going on to the second sentence needs another tap.
TEST_F(DialogueScene, APressWhileTypingCompletesTheSentenceWithoutAdvancing) {
    const std::string sentence = "멍멍! 푸실아, 같이 가자!";
    talk({{"A", sentence}, {"B", "좋아!"}});
    // Sizes are in bytes: two syllables make 6 and the exclamation mark 7, so at least three
    // characters are out and typing is well under way.
    ASSERT_TRUE(until([&] { return shown().size() > 6; }));
    // Typing steps come every other frame, and only a press in such a frame counts: the
    // extra frame shifts the next tap onto the other one.
    for (int i = 0; i < 4 && shown() != sentence; ++i) {
        tapBox();
        if (shown() != sentence) t->frames(1);
    }
    EXPECT_EQ(shown(), sentence);
    EXPECT_EQ(dm().count, 1);
    EXPECT_FALSE(dm().isSentenceOutput);
}

// Four neighbouring starting frames meet both halves of the two-frame typing step, so a press
// noticed in only one of them would fail here.
TEST_F(DialogueScene, APressInAnyFrameOfTypingCompletesTheSentenceAtTheNextStep) {
    // At 60 fps a typing step runs every other frame: a press in either frame counts.
    const std::string sentence = "멍멍! 푸실아, 같이 가자! 저기 나비가 있어.";
    for (int offset : {0, 1, 2, 3}) {
        SCOPED_TRACE(offset);
        // Builds a new engine and scene, so each offset starts from the same timing.
        open();
        talk({{"A", "안녕"}, {"B", sentence}});
        ASSERT_TRUE(typed(1));
        tapBox();
        // The first sentence is only 6 bytes long, so more than 9 can only be the second one being
        // typed.
        ASSERT_TRUE(until([&] { return shown().size() > 9; })) << "the second sentence types";
        t->frames(offset);
        ASSERT_TRUE(dm().isSentenceOutput);
        tapBox();  // press frame, release frame
        // The tap itself ran two frames; a third is enough for the next typing step to have come
        // round, whatever the offset.
        t->frames(1);
        EXPECT_EQ(shown(), sentence) << "complete by the next typing step";
        EXPECT_FALSE(dm().isSentenceOutput);
        EXPECT_EQ(dm().count, 2) << "the press finished the sentence without advancing";
    }
}

// Taps keep landing while the window is being swapped and no text is there to complete. They must
// neither be stored up nor block the conversation, which has to reach its end.
TEST_F(DialogueScene, TapsFasterThanTheBoxChangesSidesStillMoveTheConversationOn) {
    // Every sentence changes the speaker's side, so the box swaps its window for 0.2 s
    // before each one; a child taps five times a second all along.
    talk({{"A", "하나"}, {"B", "둘"}, {"A", "셋"}, {"B", "넷"}});
    ASSERT_TRUE(typed(1));
    // A tap takes two frames and the pause ten, together 0.2 s. Sixty rounds allow twelve seconds
    // before the box is called stuck.
    for (int i = 0; i < 60 && dm().talking; ++i) {
        tapBox();
        t->frames(10);
    }
    EXPECT_FALSE(dm().talking) << "stuck at sentence " << dm().count + 1;
}

// The text object holds the full sentence for its layout and shows only part of it, so the
// position of the letters is settled from the first character on.
TEST_F(DialogueScene, ASentenceTypesInThePlaceOfTheWholeSentence) {
    // The left speaker's text is right-aligned: laid out as a whole, it does not creep left.
    const std::string sentence = "할머니, 노랑나비를 찾고 있어요!";
    talk({{"A", sentence}, {"B", "그래?"}});
    ASSERT_TRUE(until([&] { return dm().isSentenceOutput && !shown().empty(); }));
    EXPECT_EQ(dm().text->alignment(), TextAnchor::UpperRight);
    EXPECT_EQ(dm().text->fullText(), sentence);
    // Shows that typing was still going on when the full text was read; after the end the check
    // above would prove nothing.
    EXPECT_LT(shown().size(), sentence.size());
}

// Closing takes a moment, and taps arriving meanwhile must not revive the text. Both ways of
// closing have to end in the same idle state.
TEST_F(DialogueScene, TapsWhileTheBoxClosesAreIgnored) {
    // Back to the menu (or a loader) closes the box from outside while a sentence waits for
    // its tap; a quick tap then must not bring the conversation back.
    struct Case {
        const char* what;
        bool lastSentence;
    };
    for (Case c : {Case{"closed from outside", false}, Case{"closed by the last tap", true}}) {
        SCOPED_TRACE(c.what);
        open();
        talk({{"A", "안녕"}, {"B", "잘 가"}});
        ASSERT_TRUE(typed(1));
        if (c.lastSentence) {
            tapBox();
            ASSERT_TRUE(typed(2));
            // Only one frame is run after this press, so the box is still at the start of its
            // closing delay when closing() is checked.
            t->input().press({960, 540});
            t->frames(1);
            t->input().release();
        } else {
            dm().ExitDialogue();
        }
        ASSERT_TRUE(dm().closing());
        // Three taps take six frames, about 0.1 s, and so cover the time in which the box closes.
        for (int i = 0; i < 3; ++i) tapBox();
        t->seconds(1);
        EXPECT_FALSE(dm().talking);
        EXPECT_FALSE(dm().closing());
        EXPECT_TRUE(dm().listSentences.empty());
        EXPECT_EQ(shown(), "");
        EXPECT_FALSE(dm().blur->enabled());
        EXPECT_TRUE(pathFinder().activeSelf());
    }
}

// Two kinds of conversation are refused: one without sentences, and one with fewer bubbles than
// sentences. Refusing must also undo a flag raised before the request.
TEST_F(DialogueScene, ARefusedConversationLowersTalking) {
    // A lead-in raises `talking` before it asks for its conversation; if the box refuses
    // the conversation, the flag must fall or the event waits for ever.
    struct Case {
        const char* what;
        game::Dialogue dialogue;
    };
    game::Dialogue noBubbles = dialoguetest::conversation(pic, {{"A", "하나"}, {"B", "둘"}});
    // Leaves two sentences with a single bubble entry.
    noBubbles.dialogueWindows.pop_back();
    for (const Case& c : {Case{"no sentences", game::Dialogue{}}, Case{"a bubble missing", noBubbles}}) {
        SCOPED_TRACE(c.what);
        open();
        // Raised by hand, in the way a lead-in does it before asking.
        dm().talking = true;
        talker().dialogue = c.dialogue;
        talker().StartDialogue();
        EXPECT_FALSE(dm().talking);
        EXPECT_TRUE(dm().listSentences.empty());
    }
    // A conversation on show is not ended by a refused one.
    open();
    talk({{"A", "안녕"}});
    // Here the flag belongs to the conversation already on show, so refusing the empty one must
    // not lower it.
    dm().ShowDialogue(game::Dialogue{});
    EXPECT_TRUE(dm().talking);
}

// The side sets the horizontal alignment and position, an opening bracket sets the vertical one.
// Two speakers taking turns, first with brackets and then without, give all four combinations.
TEST_F(DialogueScene, SidesDecideWhereTheTextStandsAndABracketCentresItVertically) {
    talk({{"A", "[밤이 되었어요]"}, {"B", "[아침이에요]"}, {"A", "안녕"}, {"B", "반가워"}});
    struct Case {
        TextAnchor alignment;
        float x;
    };
    const Case cases[] = {{TextAnchor::MiddleRight, game::DialogueManager::kTextSide0X},
                          {TextAnchor::MiddleLeft, game::DialogueManager::kTextSide1X},
                          {TextAnchor::UpperRight, game::DialogueManager::kTextSide0X},
                          {TextAnchor::UpperLeft, game::DialogueManager::kTextSide1X}};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(typed(n));
        const Case& c = cases[n - 1];
        EXPECT_EQ(dm().text->alignment(), c.alignment) << "sentence " << n;
        // The position depends on the side alone: sentences 1 and 3 share one x although their
        // vertical alignment differs.
        EXPECT_EQ(dm().text->transform().localPosition(), eng::Vec3(c.x, game::DialogueManager::kTextY, 0))
            << "sentence " << n;
        tapBox();
    }
}

// Follows who holds which side when the child is absent. The first two speakers take sides 0 and
// 1; after that, a speaker not in the list replaces the one at nextSpeaker, which then switches to
// the other side. A returning speaker who was replaced counts as new.
TEST_F(DialogueScene, ThreeSpeakersWithoutTheChildTakeTurnsOnTheTwoSides) {
    talk({{"A", "가"}, {"B", "나"}, {"C", "다"}, {"D", "라"}, {"A", "마"}});
    // The state expected once a sentence is typed. The digit ending the bubble's name is the
    // speaker's side, and side0Back says that side 0 is the listener.
    struct Step {
        std::string bubble;
        bool side0Back;
        std::vector<std::string> speakers;
        int nextSpeaker;
        std::string left, right;
    };
    // For example, C finds nextSpeaker at 1 and takes B's side, leaving 0; D then takes A's side,
    // leaving 1; A comes back on side 1 in C's place, leaving 0. The right portrait is p_B before
    // B has spoken, because the opening portraits fill both sides.
    const Step steps[] = {
        {"A0", false, {"A"}, 1, "p_A", "p_B"},      {"B1", true, {"A", "B"}, 1, "p_A", "p_B"},
        {"C1", true, {"A", "C"}, 0, "p_A", "p_C"},   // C takes B's side
        {"D0", false, {"D", "C"}, 1, "p_D", "p_C"},  // the next newcomer takes A's
        {"A1", true, {"D", "A"}, 0, "p_D", "p_A"},
    };
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(typed(n));
        const Step& s = steps[n - 1];
        EXPECT_EQ(bubble(), s.bubble) << "sentence " << n;
        EXPECT_EQ(change0(), s.side0Back) << "sentence " << n;
        // Exactly one of the two portraits is the listener at any sentence, so the flags must be
        // opposite.
        EXPECT_EQ(change1(), !s.side0Back) << "sentence " << n;
        EXPECT_EQ(dm().speakerList, s.speakers) << "sentence " << n;
        EXPECT_EQ(dm().nextSpeaker, s.nextSpeaker) << "sentence " << n;
        EXPECT_EQ(dialoguetest::nameOf(dm().rendererSprite->sprite()), s.left) << "sentence " << n;
        EXPECT_EQ(dialoguetest::nameOf(dm().rendererSprite_2->sprite()), s.right) << "sentence " << n;
        tapBox();
    }
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    // Closing empties the list of speakers but leaves this turn as the last sentence set it.
    EXPECT_EQ(dm().nextSpeaker, 0) << "kept for the next conversation";
    EXPECT_TRUE(dm().speakerList.empty());
}

// With 푸실 among the speakers the sides are fixed, 푸실 on 0 and the others on 1, so the list of
// speakers stays empty.
TEST_F(DialogueScene, WithTheChildEveryOtherSpeakerStandsOnSideOneAndSlotTwoIsDismissed) {
    // Slot 2 is made visible by hand; otherwise its dismissal could not be told from never having
    // appeared.
    dm().animSprite_3->setBool("Appear", true);
    talk({{"할머니", "푸실아"}, {"푸실", "네!"}, {"할머니", "잘 잤니?"}});
    EXPECT_TRUE(dm().isPlayerParticipated);
    struct Step {
        std::string bubble;
        bool side0Back;
        std::string left, right;
    };
    // The opening portraits stand in speaking order, so 할머니 begins on the left although her bubble
    // is on side 1. Sentence 2 puts 푸실 on the left, and only sentence 3 brings 할머니 to the right.
    const Step steps[] = {{"할머니1", true, "p_할머니", "p_푸실"},
                          {"푸실1", false, "p_푸실", "p_푸실"},
                          {"할머니1", true, "p_푸실", "p_할머니"}};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(typed(n));
        const Step& s = steps[n - 1];
        EXPECT_EQ(bubble(), s.bubble) << "sentence " << n;
        EXPECT_EQ(change0(), s.side0Back) << "sentence " << n;
        EXPECT_EQ(change1(), !s.side0Back) << "sentence " << n;
        EXPECT_EQ(dialoguetest::nameOf(dm().rendererSprite->sprite()), s.left) << "sentence " << n;
        EXPECT_EQ(dialoguetest::nameOf(dm().rendererSprite_2->sprite()), s.right) << "sentence " << n;
        EXPECT_TRUE(dm().speakerList.empty());
        // Checked from the second sentence on; the state of slot 2 during the first is left open.
        if (n >= 2) {
            EXPECT_FALSE(dm().animSprite_3->getBool("Appear")) << "slot 2 dismissed";
            EXPECT_TRUE(dm().animSprite_3->getBool("Change"));
        }
        tapBox();
    }
}

// The fixed side holds from the first sentence too: the bubble ends in 0, portrait 1 is the
// listener and the text is right-aligned.
TEST_F(DialogueScene, TheChildSpeakingFirstStandsOnSideZero) {
    talk({{"푸실", "보리야!"}, {"보리", "멍!"}});
    ASSERT_TRUE(typed(1));
    EXPECT_EQ(bubble(), "푸실0");
    EXPECT_FALSE(change0());
    EXPECT_TRUE(change1());
    EXPECT_EQ(dm().text->alignment(), TextAnchor::UpperRight);
}

// Whether the bubble pops depends on the entry being the same object, not on equal pictures or the
// same speaker. The fixture makes a new entry per sentence, so one has to be shared on purpose.
TEST_F(DialogueScene, ANewBubbleEntryPopsTheBubbleEvenForTheSameSpeaker) {
    game::Dialogue d = dialoguetest::conversation(pic, {{"A", "하나"}, {"A", "둘"}, {"A", "셋"}});
    // Sentences 2 and 3 now point to one entry, while sentences 1 and 2 have separate entries with
    // the same pictures.
    d.dialogueWindows[2] = d.dialogueWindows[1];  // the third sentence shares the second's entry
    talker().dialogue = d;
    talker().StartDialogue();
    ASSERT_TRUE(typed(1));
    tapBox();
    // Looked at right after the tap, before the flag is raised again for the second sentence.
    EXPECT_FALSE(dm().animDialogueWindow->getBool("Appear")) << "a separate entry, same pictures: the bubble pops";
    ASSERT_TRUE(typed(2));
    EXPECT_TRUE(dm().animDialogueWindow->getBool("Appear"));
    tapBox();
    EXPECT_TRUE(dm().animDialogueWindow->getBool("Appear")) << "the same entry: the bubble stays";
    ASSERT_TRUE(typed(3));
}

// A start during a conversation is dropped, neither replacing the loaded sentences nor waiting for
// its turn. The talker keeps the new record, so the same call works once the box has closed.
TEST_F(DialogueScene, StartingAgainWhileAConversationIsLoadedDoesNothing) {
    talk({{"A", "처음"}});
    game::Dialogue other = dialoguetest::conversation(pic, {{"B", "다음"}, {"B", "또"}});
    talker().dialogue = other;
    talker().StartDialogue();
    EXPECT_EQ(dm().listSentences, std::vector<std::string>{"처음"}) << "never queued";
    ASSERT_TRUE(typed(1));
    tapBox();
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    talker().StartDialogue();
    EXPECT_EQ(dm().listSentences.size(), 2u) << "free again after closing";
}

// Closing from outside must also stop the typing that is still running; left alone, it would write
// into the idle box or raise the count there.
TEST_F(DialogueScene, ExitDialogueWhileTypingLeavesTheBoxIdle) {
    talk({{"A", "아주 긴 문장을 천천히 쓰고 있어요."}, {"B", "그렇구나"}});
    t->seconds(0.4);
    ASSERT_TRUE(dm().isSentenceOutput);
    dm().ExitDialogue();
    // Twice the closing delay, so the box must be idle by now.
    t->seconds(0.2);
    EXPECT_FALSE(dm().talking);
    // Gives any leftover typing a full second to show itself.
    t->seconds(1);
    EXPECT_EQ(dm().count, 0) << "the typing does not go on into the idle box";
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(pathFinder().activeSelf());
    talk({{"C", "새 이야기"}});
    ASSERT_TRUE(typed(1));
    EXPECT_EQ(shown(), "새 이야기");
    // With a count left over from the broken-off conversation, the new one would not begin at
    // index 0.
    EXPECT_EQ(bubble(), "C0") << "the new conversation starts at its first sentence";
}

// The range is measured from the child to the talker, who stands at x 1 with a range of 3.
TEST_F(DialogueScene, ATouchFromTooFarAwayOnlyMarksTheHolder) {
    struct Case {
        float playerX;
        bool talks;
    };
    // At x -1.9 the distance is 2.9 and the talk starts; at -2.1 it is 3.1 and it does not. The
    // other two lie clearly on either side of the limit.
    for (Case c : {Case{0.0f, true}, Case{-1.9f, true}, Case{-2.1f, false}, Case{-6.0f, false}}) {
        open();
        t->world().find("Player")->transform().setPosition(eng::Vec2{c.playerX, 0});
        talker().dialogue = dialoguetest::conversation(pic, {{"A", "안녕"}});
        talker().isClicked = !c.talks;
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(talker().transform().position());
        t->tap(at.x, at.y);
        EXPECT_EQ(dm().talking, c.talks) << "child at x " << c.playerX;
        EXPECT_EQ(talker().isClicked, !c.talks) << "child at x " << c.playerX;
    }
}

// The box switches the path-finder off and on again; when there is none it must log that and carry
// on, not stop the conversation.
TEST_F(DialogueScene, WithoutAPathFinderTheBoxStillTalksAndSaysSo) {
    t->world().destroy(*t->world().find("A**"));
    // Lets the destruction take effect before the box looks for the object.
    t->frames(1);
    talk({{"A", "여기는 어디?"}});
    EXPECT_TRUE(eng::Log::contains("Astar Not Found"));
    ASSERT_TRUE(typed(1));
    tapBox();
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    // Two messages match the two moments at which walking is switched, the opening and the
    // closing.
    EXPECT_EQ(eng::Log::count("Astar Not Found"), 2);
}

// The bark needs both the speaker 보리 and a sentence starting with the dog's bark, while the soft
// sound belongs to each tap that moves on, the last one included.
TEST_F(DialogueScene, EveryTapThatMovesOnAnswersSoftlyAndOnlyTheDogsBarkBarks) {
    // 보리's "멍멍" barks as it starts; another speaker saying it, or 보리 saying something
    // else, does not.
    talk({{"보리", "멍멍!"}, {"A", "멍멍이 왔네."}, {"보리", "킁킁."}, {"보리", "멍멍, 가자!"}});
    // Running totals, not single sounds: only sentences 1 and 4 bark, so the total stays at 1
    // until the fourth.
    const int barksWhenTyped[] = {1, 1, 1, 2};
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(typed(n));
        EXPECT_EQ(sounds("dog_bark"), barksWhenTyped[n - 1]) << "after sentence " << n;
        // After sentence n is typed, n - 1 taps have moved the conversation on; typing itself adds
        // none.
        EXPECT_EQ(sounds("dialogue_next"), n - 1) << "no sound before the tap";
        tapBox();
    }
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    EXPECT_EQ(sounds("dialogue_next"), 4) << "the closing tap answers too";
    // The box is closed, so this tap has nothing to move on and the total must stay at 4.
    tapBox();
    t->frames(3);
    EXPECT_EQ(sounds("dialogue_next"), 4) << "a tap with no conversation is not a dialogue tap";
}

// A size set from elsewhere lasts no longer than a frame, so a lasting change has to go through
// kFontSize.
TEST_F(DialogueScene, TheFontSizeIsPutBackEveryFrame) {
    dm().text->setFontSize(12);
    t->frames(1);
    EXPECT_EQ(dm().text->fontSize(), game::DialogueManager::kFontSize);
}

// The new scene contains a dialogue box too. The first box must outlive the change and take over
// the new scene's name and camera, while the second removes itself.
TEST_F(DialogueScene, TheBoxSurvivesSceneChangesAndItsCanvasFollowsTheNewCamera) {
    // Keeps the address, so the check below can tell the same box from a new one in its place.
    game::DialogueManager* first = &dm();
    t->addScene("Next", dialoguetest::sceneJson());
    t->engine().scenes().loadScene("Next");
    t->frames(3);
    EXPECT_EQ(&dm(), first);
    EXPECT_EQ(t->world().findComponents<game::DialogueManager>().size(), 1u) << "the scene's own copy removed itself";
    EXPECT_EQ(dm().curSceneName, "Next");
    ASSERT_TRUE(dm().cv);
    // The old scene's camera went with its scene, so the surviving canvas has to be given the new
    // main camera.
    EXPECT_EQ(dm().cv->worldCamera(), eng::Camera::main());
}

// A conversation that does not fit together must stop the scene from loading, with a log entry
// that says why and where. Portraits per sentence may be left out entirely, but a list that is too
// short is an error.
TEST(DialogueSceneFiles, ABrokenConversationIsASceneFileErrorThatSaysWhatIsWrong) {
    struct Case {
        const char* dialogue;
        const char* message;
    };
    // The cases are, in order: fewer bubbles than sentences, no opening portraits, fewer portraits
    // than sentences, an empty list of sentences, and an empty record.
    const Case cases[] = {
        {R"({"sentences": ["하나", "둘"], "dialogueWindows": [{"dwSprites": ["child_s_0", "child_s_1"]}], "InitImages": [null]})",
         "2 sentences but only 1 speech bubbles"},
        {R"({"sentences": ["하나"], "dialogueWindows": [{"dwSprites": ["child_s_0", "child_s_1"]}]})", "InitImages"},
        {R"({"sentences": ["하나", "둘"], "sprites": ["child_s_0"], "dialogueWindows": [{"dwSprites": ["child_s_0"]}, {"dwSprites": ["dog_s_0"]}], "InitImages": [null]})",
         "only 1 portraits"},
        // An event whose conversation is written but empty would wait for ever.
        {R"({"sentences": [], "dialogueWindows": [], "InitImages": [null]})", "the conversation has no sentences"},
        {R"({})", "the conversation has no sentences"},
    };
    for (const Case& c : cases) {
        test::TestEngine t;
        // The case's text is set into the scene as raw JSON, so it has to be a complete object.
        t.addScene(
            "Bad",
            std::string(
                R"({"objects": [{"name": "Talker", "components": [{"type": "NPC_for_test_Dialogue", "dialogue": )") +
                c.dialogue + "}]}]}");
        EXPECT_FALSE(t.engine().scenes().loadNow("Bad")) << c.dialogue;
        EXPECT_TRUE(eng::Log::contains(c.message)) << c.dialogue;
        EXPECT_TRUE(eng::Log::contains("Bad.json")) << "names the file";
        EXPECT_TRUE(eng::Log::contains("Talker")) << "names the object";
    }
}

TEST(DialogueSceneFiles, AHolderMayLeaveItsConversationOut) {
    // An event that only moves things (the prologue's walk-off) carries a holder without one.
    test::TestEngine t;
    // The field is absent here. That is allowed, whereas a record written as {} is refused as
    // having no sentences.
    t.addScene("Quiet", R"({"objects": [{"name": "Event5", "components": [{"type": "NPC_for_test_Dialogue"}]}]})");
    EXPECT_TRUE(t.engine().scenes().loadNow("Quiet"));
}

// The reader must not merge equal bubble entries: the box compares entries by identity, and a
// merged one would keep the bubble from popping at the second sentence.
TEST(DialogueSceneFiles, AConversationReadFromAFileKeepsEachBubbleEntryApart) {
    test::TestEngine t;
    t.openScene(
        "Read",
        R"({"objects": [{"name": "Talker", "components": [{"type": "NPC_for_test_Dialogue", "range": 2, "dialogue": {
        "sentences": ["하나", "둘"],
        "dialogueWindows": [{"dwSprites": ["child_s_0", "child_s_1"]}, {"dwSprites": ["child_s_0", "child_s_1"]}],
        "InitImages": ["child_portrait"]}}]}]})");
    auto* npc = t.world().find("Talker")->getComponent<game::NPC_for_test_Dialogue>();
    ASSERT_EQ(npc->dialogue.dialogueWindows.size(), 2u);
    // The entries are two objects although their text in the file is the same.
    EXPECT_NE(npc->dialogue.dialogueWindows[0], npc->dialogue.dialogueWindows[1]);
    // The pictures inside are shared, since both entries name the same sprite.
    EXPECT_EQ(npc->dialogue.dialogueWindows[0]->dwSprites[0], npc->dialogue.dialogueWindows[1]->dwSprites[0]);
    EXPECT_TRUE(npc->dialogue.sprites.empty()) << "no portraits per sentence";
}

// The name is the first picture's name minus one whole character, not one byte: 보리야 becomes 보리,
// and the single syllable 가, three bytes long, leaves nothing. The cut character need not be a
// digit.
TEST(DialogueWindowSpritesName, IsThePictureNameWithoutItsLastCharacter) {
    struct Case {
        const char* picture;
        const char* name;
    };
    for (Case c : {Case{"할머니0", "할머니"}, Case{"푸실1", "푸실"}, Case{"A0", "A"}, Case{"child_s_0", "child_s_"},
                   Case{"가", ""}, Case{"보리야", "보리"}}) {
        game::DialogueWindowSprites w;
        w.dwSprites[0] = dialoguetest::picture(c.picture);
        w.SetName();
        EXPECT_EQ(w.Name(), c.name) << c.picture;
    }
    game::DialogueWindowSprites none;
    // Starts with an old name, so the check shows that SetName() clears it when there is no
    // picture, not just that it was empty from the start.
    none.Name("old");
    none.SetName();
    EXPECT_EQ(none.Name(), "") << "no picture, no name";
}

}  // namespace
