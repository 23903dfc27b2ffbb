// The item banner: message and picture by item number, three seconds on screen, walking
// off meanwhile and back only if the banner itself switched it off.
#include "DialogueFixture.h"

using dialoguetest::DialogueScene;

namespace {

// Each test begins with five pictures named after their index, and StartEmphasize is the one entry
// point under test. Its effects are read from the text, the sprite, the animator's Appear flag and
// whether the path finder is active. The tests then move the scene's time on with t->seconds to
// just before or after a banner's end, since that is when Appear drops and walking may return.
class Banner : public DialogueScene {
protected:
    void SetUp() override {
        DialogueScene::SetUp();
        banner().items.clear();
        for (int i = 0; i < 5; ++i) banner().items.push_back(pic("item" + std::to_string(i)));
    }
    bool appear() { return banner().itemAnimator->getBool("Appear"); }
};

TEST_F(Banner, ShowsTheItemsMessageAndPictureForThreeSeconds) {
    const char* messages[] = {"일기장을 얻었습니다!", "열매를 얻었습니다!", "옥수수를 얻었습니다!",
                              "우렁이를 얻었습니다!", "팔찌를 얻었습니다!"};
    for (int n = 0; n < 5; ++n) {
        banner().StartEmphasize(n);
        EXPECT_EQ(banner().itemText->text(), messages[n]);
        EXPECT_EQ(dialoguetest::nameOf(banner().itemImage->sprite()), "item" + std::to_string(n));
        EXPECT_TRUE(appear());
        EXPECT_FALSE(pathFinder().activeSelf()) << "no walking while the banner shows";
        // Checks at 2.9 s and 3.1 s bracket the three-second end. Each pass finishes with the
        // banner gone and walking on, so the next item starts from the same state.
        t->seconds(2.9);
        EXPECT_TRUE(appear()) << "item " << n;
        t->seconds(0.2);
        EXPECT_FALSE(appear()) << "item " << n;
        EXPECT_TRUE(pathFinder().activeSelf()) << "item " << n;
    }
}

TEST_F(Banner, ANumberWithoutAMessageLeavesTheTextAsItWas) {
    // Index 5 now has a picture but no message, which shows that the two are looked up separately:
    // the picture changes while the text of item 2 stays.
    banner().items.push_back(pic("item5"));
    banner().StartEmphasize(2);
    t->seconds(3.2);
    banner().StartEmphasize(5);
    EXPECT_EQ(banner().itemText->text(), "옥수수를 얻었습니다!");
    EXPECT_EQ(dialoguetest::nameOf(banner().itemImage->sprite()), "item5");
    // The pictures now end at index 5, so 9 is out of range. It is started while banner 5 is still
    // up, and the 3.2 s below outlasts both.
    banner().StartEmphasize(9);
    EXPECT_EQ(dialoguetest::nameOf(banner().itemImage->sprite()), "item5") << "no picture 9: the old one stays";
    t->seconds(3.2);
    EXPECT_TRUE(pathFinder().activeSelf()) << "a bad number still gives walking back";
}

TEST_F(Banner, ABannerDuringAConversationLeavesWalkingOff) {
    talk({{"A", "선물이란다."}});
    ASSERT_FALSE(pathFinder().activeSelf());
    banner().StartEmphasize(0);
    t->seconds(3.2);
    EXPECT_FALSE(appear());
    EXPECT_FALSE(pathFinder().activeSelf()) << "the conversation switched it off, not the banner";
    ASSERT_TRUE(typed(1));
    tapBox();
    // Walking comes back with the end of the conversation, which had switched it off.
    ASSERT_TRUE(until([&] { return !dm().talking; }, 1));
    EXPECT_TRUE(pathFinder().activeSelf());
}

TEST_F(Banner, TwoBannersInARowGiveWalkingBackWhenTheFirstEnds) {
    banner().StartEmphasize(0);
    t->seconds(1);
    banner().StartEmphasize(3);
    EXPECT_EQ(banner().itemText->text(), "우렁이를 얻었습니다!");
    // Now at 3.1 s: the first banner, started at 0 s, is over, while the second, started at 1 s,
    // would run until 4 s.
    t->seconds(2.1);
    EXPECT_TRUE(pathFinder().activeSelf()) << "the first one switches it on 3 s after its own start";
    EXPECT_FALSE(appear()) << "and slides the banner out";
    t->seconds(1);
    EXPECT_TRUE(pathFinder().activeSelf()) << "the second found it off and leaves it as it is";
    // At 4.1 s both banners have run out. Walking is switched off by hand and one more second
    // passes, to show that no late timer switches it on again.
    pathFinder().setActive(false);
    t->seconds(1);
    EXPECT_FALSE(pathFinder().activeSelf());
}

TEST_F(Banner, TheBannerOfAnEarlierSceneGivesWayToTheNewScenesOne) {
    // Kept only to compare addresses; it must not be dereferenced once the next scene has loaded.
    game::EmphasizeManager* first = &banner();
    t->addScene("Next", dialoguetest::sceneJson());
    t->engine().scenes().loadScene("Next");
    t->frames(2);
    ASSERT_TRUE(game::EmphasizeManager::instance);
    EXPECT_NE(&banner(), first) << "the banner lives with its scene";
    // A new instance alone would not prove that the old banner is gone, so the components in the
    // world are counted too.
    EXPECT_EQ(t->world().findComponents<game::EmphasizeManager>().size(), 1u);
}

}  // namespace
