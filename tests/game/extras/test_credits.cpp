// The credits roll in its real scene: sixteen pages under their seven headings, the sound
// pages set smaller, white text after the background change, the music's change and
// fades, skipping from the main menu but not after the story, and where the end leads.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "game/extras/CreditManager.h"
#include "game/flow/FlowFixture.h"

namespace {

using game::CreditManager;

class Credits : public flowtest::FlowTest {
protected:
    CreditManager& credits() { return *obj("CreditMgr")->getComponent<CreditManager>(); }
    void openCredits(bool fromStory) {
        startWithManagers();
        gm().isCredit = fromStory;
        open("Credit");
    }
};

TEST(CreditPages, EachPageStandsUnderItsHeading) {
    const std::map<int, int> cases{{0, 0}, {1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 3}, {6, 4},
                                   {9, 4}, {13, 4}, {14, 5}, {15, 6}, {16, 6}, {40, 6}};
    for (const auto& [page, heading] : cases) EXPECT_EQ(CreditManager::departmentOf(page), heading) << "page " << page;
}

TEST_F(Credits, FromTheMenuATouchOrAKeyLeavesAtOnce) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "a key" : "a touch");
        openCredits(false);
        t->frames(30);
        if (key) {
            t->input().keyPress("Space");
            t->frames(1);
            t->input().keyRelease("Space");
        } else {
            t->tap(960, 540);
        }
        t->frames(1);
        EXPECT_EQ(scene(), "MainScene");
    }
}

// The whole roll after the story: touches never skip it, every page shows under its heading
// at the size and in the colour it should, the music changes and fades, and the end opens
// the subway with the flag cleared.
TEST_F(Credits, AfterTheStoryTheRollPlaysToTheEndAndOpensTheSubway) {
    openCredits(true);
    CreditManager& c = credits();
    ASSERT_EQ(c.department.size(), 7u);
    ASSERT_EQ(c.managers.size(), 16u);
    eng::AudioSource& music = *c._audio;
    EXPECT_EQ(music.clip.name(), "credit_dance");
    struct Seen {
        std::string heading;
        int fontSize;
        bool white;
    };
    std::map<int, Seen> seen;
    bool roadStartedEarly = false, roadAtFullVolume = false, roadPlaying = false;
    float lowestDanceVolume = 1, lastRoadVolume = 1;
    for (int f = 0; f < 60 * 120 && scene() == "Credit"; ++f) {
        if (f % 97 == 0)
            t->tap(960, 540);  // a child tapping along
        else
            t->frames(1);
        if (scene() != "Credit") break;
        CreditManager& now = credits();
        const eng::Color col = now.manager_text->color();
        if (col.a > 0.9f && !seen.count(now.nowCount))
            seen[now.nowCount] = {now.department_text->text(), now.manager_text->fontSize(), col.r == 1 && col.g == 1};
        if (now._audio->clip.name() == "credit_dance")
            lowestDanceVolume = std::min(lowestDanceVolume, now._audio->volume);
        const bool road = now._audio->clip.name() == "credit_road";
        if (road && !roadPlaying && now.spring_background->color().a > 0) roadStartedEarly = true;
        roadPlaying = road;
        if (road) lastRoadVolume = now._audio->volume;
        if (now._audio->clip.name() == "credit_road" && now._audio->volume == 1) roadAtFullVolume = true;
    }
    EXPECT_EQ(scene(), "Story6-1");
    EXPECT_FALSE(gm().isCredit);
    ASSERT_EQ(seen.size(), 16u);
    for (int page = 0; page < 16; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const Seen& s = seen[page];
        EXPECT_EQ(s.heading,
                  std::vector<std::string>({"-기획-", "-그래픽-", "-프로그래밍-", "-음악-", "-효과음-", "-챕터 화면-",
                                            "-폰트-"})[static_cast<size_t>(CreditManager::departmentOf(page))]);
        EXPECT_EQ(s.fontSize == CreditManager::kSmallFontSize, page >= CreditManager::kSmallTextPage);
        EXPECT_EQ(s.white, page >= CreditManager::kWhiteTextPage);
    }
    EXPECT_LT(lowestDanceVolume, 0.2f) << "the spring music fades out before the road music";
    EXPECT_FALSE(roadStartedEarly) << "the road music starts only once the spring picture is gone";
    EXPECT_TRUE(roadAtFullVolume);
    EXPECT_LT(lastRoadVolume, 0.2f) << "the closing fade lowers the music again";
}

TEST_F(Credits, FromTheMenuTheEndLeadsBackToTheMenu) {
    openCredits(false);
    EXPECT_GT(secondsUntilScene("MainScene", 120), 30);
    // A later visit after the story can be skipped again from the menu.
    openCredits(false);
    t->tap(960, 540);
    t->frames(1);
    EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
