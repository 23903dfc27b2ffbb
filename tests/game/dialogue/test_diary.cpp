// The picture diary: opens at the newest page, arrows that act only within the pages
// reached (a grey one answers with the gentle "not now" sound), closing by its button or
// by anything that clears the open flag, and walking given back only if it was on.
#include "DialogueFixture.h"

#include "engine/ui/Image.h"

using dialoguetest::DialogueScene;

namespace {

// Before each test the diary gets four pictures whose names carry their index, so a sprite name
// tells which page is drawn. openAt sets the newest page number, activates the view and runs one
// frame; the arrow helpers then press and run two frames, so that the arrows have caught up with
// the page before the next press. The tests compare the manager's page index with the sprite, the
// arrow tints and the sound counts, which add up over a whole test.
class Diary : public DialogueScene {
protected:
    void SetUp() override {
        DialogueScene::SetUp();
        diary().diaryImages.clear();
        for (int i = 0; i < 4; ++i) diary().diaryImages.push_back(pic("page" + std::to_string(i)));
    }
    // The number must be set before the view goes active, because opening takes its page from it.
    void openAt(int newest) {
        gm().diaryNumber = newest;
        diaryView().setActive(true);
        t->frames(1);
    }
    std::string page() { return dialoguetest::nameOf(diary().image->sprite()); }
    eng::Color tint(const eng::Ref<eng::Button>& b) { return b->object().getComponent<eng::Image>()->color(); }
    // Calls the handler directly, so the press arrives even when the arrow is grey. Without the
    // two frames a following press would still be judged by the arrows' old state.
    void right() {
        diary().RightClicked();
        t->frames(2);
    }
    void left() {
        diary().LeftClicked();
        t->frames(2);
    }
};

TEST_F(Diary, WithOnlyTheFirstPageBothArrowsAreGreyAndOnlyAnswerSoftly) {
    openAt(0);
    EXPECT_EQ(page(), "page0");
    EXPECT_EQ(tint(diary().leftBtn), game::DiaryManager::kArrowOff);
    EXPECT_EQ(tint(diary().rightBtn), game::DiaryManager::kArrowOff);
    right();
    left();
    EXPECT_EQ(diary().page(), 0);
    EXPECT_EQ(page(), "page0");
    EXPECT_EQ(sounds("diary_page"), 0);
    EXPECT_EQ(sounds("diary_open"), 1);
    EXPECT_EQ(sounds("not_now"), 2) << "a tap on a grey arrow answers with the gentle sound";
}

TEST_F(Diary, OpensAtTheNewestPageAndLeavesBackToTheFirst) {
    openAt(3);
    EXPECT_EQ(page(), "page3");
    EXPECT_TRUE(gm().diaryOpened);
    EXPECT_EQ(tint(diary().rightBtn), game::DiaryManager::kArrowOff);
    EXPECT_EQ(tint(diary().leftBtn), game::DiaryManager::kArrowOn);
    // Four presses from page 3: three turn to 2, 1 and 0, and the last finds nothing before page
    // 0, hence the second 0.
    for (int expected : {2, 1, 0, 0}) {
        left();
        EXPECT_EQ(diary().page(), expected);
        EXPECT_EQ(page(), "page" + std::to_string(expected));
    }
    EXPECT_EQ(tint(diary().leftBtn), game::DiaryManager::kArrowOff);
    EXPECT_EQ(tint(diary().rightBtn), game::DiaryManager::kArrowOn);
    EXPECT_EQ(sounds("diary_page"), 3) << "only the three turns that happened";
    EXPECT_EQ(sounds("not_now"), 1) << "the fourth, refused";
    right();
    EXPECT_EQ(page(), "page1");
}

TEST_F(Diary, TwoQuickPressesInOneArrowRefreshStayWithinThePages) {
    openAt(1);
    left();
    // From page 0 the first press reaches page 1, the newest. The second must stay there, although
    // a picture for page 2 exists.
    diary().RightClicked();
    diary().RightClicked();
    EXPECT_EQ(diary().page(), 1);
    // The left arrow was last refreshed on page 0, where it is grey, so this press is refused even
    // though the page is now 1.
    diary().LeftClicked();
    EXPECT_EQ(diary().page(), 1) << "the left arrow acts only once the arrows are refreshed";
    t->frames(2);
    // After the refresh the first press goes from 1 to 0, and the second must not go on to -1.
    diary().LeftClicked();
    diary().LeftClicked();
    EXPECT_EQ(diary().page(), 0);
}

TEST_F(Diary, ReopeningShowsTheNewestPageAgain) {
    openAt(3);
    left();
    left();
    // Page 1 differs from the newest page, 3, so the check after reopening can tell a fresh start
    // from a remembered page.
    ASSERT_EQ(diary().page(), 1);
    diary().ExitClicked();
    t->frames(1);
    diaryView().setActive(true);
    t->frames(1);
    EXPECT_EQ(diary().page(), 3);
    EXPECT_EQ(page(), "page3");
}

TEST_F(Diary, ClosingGivesWalkingBackOnlyIfItWasOn) {
    struct Case {
        bool walkingBefore;
    };
    // Both cases run in one scene, so the two closings together make the count of 2 checked after
    // the loop.
    for (Case c : {Case{true}, Case{false}}) {
        pathFinder().setActive(c.walkingBefore);
        openAt(2);
        EXPECT_FALSE(pathFinder().activeSelf()) << "suspended while open";
        EXPECT_EQ(diary().flag, c.walkingBefore);
        diary().ExitClicked();
        EXPECT_FALSE(diaryView().activeSelf());
        EXPECT_FALSE(gm().diaryOpened);
        EXPECT_EQ(pathFinder().activeSelf(), c.walkingBefore);
        EXPECT_FALSE(diary().exit->enabled()) << "the buttons stop acting when closed";
    }
    EXPECT_EQ(sounds("diary_close"), 2);
}

TEST_F(Diary, TheDiaryButtonOpensItAndTheExitButtonClosesIt) {
    gm().nowStoryChapter = 1;
    gm().SetColorIconImage();
    gm().DiaryClicked();
    t->frames(1);
    ASSERT_TRUE(diaryView().activeSelf());
    EXPECT_TRUE(gm().isDiaryRead);
    ASSERT_TRUE(diary().exit->enabled());
    // Goes through the button rather than calling ExitClicked, so it also covers the link between
    // them. No frame runs before the checks: the closing must be complete when the click returns.
    diary().exit->click();
    EXPECT_FALSE(diaryView().activeSelf());
    EXPECT_FALSE(gm().isDiaryRead);
    EXPECT_TRUE(pathFinder().activeSelf());
}

TEST_F(Diary, AConversationClosesAnOpenDiaryWithinOneFrameWithTheClosingSound) {
    openAt(1);
    gm().isDiaryRead = true;
    talk({{"A", "일기장은 나중에 보렴."}});
    // The flag must already be down when talk returns; the view itself may take one more frame to
    // follow.
    EXPECT_FALSE(gm().diaryOpened);
    t->frames(1);
    EXPECT_FALSE(diaryView().activeSelf());
    EXPECT_EQ(sounds("diary_close"), 1);
    EXPECT_FALSE(gm().isDiaryRead);
    EXPECT_TRUE(dm().talking);
}

TEST_F(Diary, APageNumberBeyondThePicturesShowsTheLastPicture) {
    // The pictures end at index 3, so number 7 falls back to 3, and the right arrow is grey
    // because no picture follows.
    openAt(7);
    EXPECT_EQ(page(), "page3");
    EXPECT_EQ(tint(diary().rightBtn), game::DiaryManager::kArrowOff);
}

}  // namespace
