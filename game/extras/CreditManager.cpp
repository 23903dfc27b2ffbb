/*
 * Plays the credits as a timed roll of text pages over a background picture and music.
 * beforeFirstFrame fills the page texts, registers the two text handlers and starts CreditStart,
 * which fades each page out, advances nowCount and raises onTextRenewal so that the handlers set
 * the next page while the text is invisible. At one page it starts BackgroundChange, which runs
 * alongside and swaps the music. After the last page a black cover fades in and the next scene
 * depends on GameManager's isCredit, which also decides whether a key press may leave early.
 */
#include "game/extras/CreditManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
// A full fade is about 1 / 0.02 = 50 steps: nominally 4 s for the background, 1.5 s for the slow
// text and 0.5 s for the quick text.
constexpr float kAlphaStep = 0.02f;
constexpr double kBackgroundStep = 0.08;  // game seconds per step of the background fades
constexpr double kSlowTextStep = 0.03, kQuickTextStep = 0.01;
constexpr double kSlowGap = 1.0, kQuickGap = 0.7;

// The sound pages: what each sound is for in the game, then the file it plays from. Every
// sound of the game is synthesised by our own generator.
std::string sounds(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::string page;
    for (const auto& [use, files] : entries) {
        // The blank line separates entries, so the page neither starts nor ends with one.
        if (!page.empty()) page += "\n\n";
        page += std::string("<") + use + ">\n" + files + " · tools/soundgen 으로 합성";
    }
    return page;
}
}  // namespace

// A handler added during a raise is first called by the next raise.
void CreditManager::TextRenewal::raise() const {
    const auto handlers = handlers_;  // a handler may add another
    for (const auto& h : handlers) h();
}

void CreditManager::CreditInput() {
    // managers is indexed by page number and department by departmentOf(page). Inserting or moving
    // a page therefore means adjusting departmentOf and the page constants as well.
    department = {"-기획-", "-그래픽-", "-프로그래밍-", "-음악-", "-효과음-", "-챕터 화면-", "-폰트-"};
    managers = {
        // 0: planning
        "<게임 기획>\nWayhome 개발팀\n\n<이야기와 대사>\n푸실이의 여름 방학 (docs/story.md)",
        // 1, 2: pictures
        "<캐릭터 · 제목 · 크레딧 그림>\n파이썬으로 그린 SVG 그림 (tools/art)\n\n"
        "<지도 · 제목 화면 · 물건>\n배경 그리기 (tools/art/world_art.py)\n\n"
        "<미니게임 · 대화창 · 그림일기>\n화면 그리기 (tools/art/ui_art.py)",
        "<캐릭터 애니메이션>\n걸음 동작 만들기 (tools/anim)\n\n<SVG 그림 읽기>\nSDL2_image (zlib 라이선스)",
        // 3, 4: programming, the engine and the libraries it is built on
        "<게임플레이 프로그래밍>\nC++20, Wayhome 엔진 (engine/, game/)\n\n<물리>\nBox2D 2.4 (MIT 라이선스)\n\n"
        "<UI 프로그래밍>\nSDL2 · SDL2_ttf (zlib 라이선스)\nFreeType (FreeType 라이선스) · fontconfig",
        "<애니메이션 프로그래밍>\nWayhome 엔진 (engine/anim)\n\n<사운드 프로그래밍>\nSDL2_mixer (zlib 라이선스)\n\n"
        "<장면 파일 읽기>\nnlohmann/json (MIT 라이선스)",
        // 5: the two pieces of this roll
        "<\"봄 소풍\">\n작곡 · Wayhome 개발팀 (tools/soundgen)\n\n<\"집으로 가는 밤길\">\n작곡 · Wayhome 개발팀 "
        "(tools/soundgen)",
        // 6 to 13: the sounds
        sounds({{"버튼과 물건을 누를 때", "button_click.wav"},
                {"대화를 넘길 때", "dialogue_next.wav"},
                {"아직 누를 수 없을 때", "not_now.wav"},
                {"준비, 시작! · 시간이 다 됐을 때", "countdown_beep.wav, countdown_go.wav, timer_done.wav"}}),
        sounds({{"푸실이의 발걸음", "footstep.wav, walk_steps.wav"},
                {"물건을 얻었을 때", "item_found.wav"},
                {"그림일기를 펼칠 때 · 넘길 때 · 덮을 때", "diary_open.wav, diary_page.wav, diary_close.wav"}}),
        sounds({{"새소리", "bird_song_1.wav, bird_song_2.wav"},
                {"참새", "bird_chirp.wav"},
                {"보리가 짖을 때", "dog_bark.wav"},
                {"개구리", "frog.wav"}}),
        sounds({{"매미", "cicada.wav"},
                {"풀벌레", "bugs.wav"},
                {"강물", "river.wav"},
                {"자동차가 떠날 때 · 올 때", "car_depart.wav, car_arrive.wav"}}),
        sounds({{"돌로 뛸 때", "jump.wav"},
                {"돌 위에 내릴 때", "stone_step.wav"},
                {"남생이 등 위에 내릴 때", "shell_step.wav"},
                {"물에 빠질 때", "splash.wav"}}),
        sounds({{"조개", "clam_bubble.wav"},
                {"달팽이", "snail_stretch.wav"},
                {"다슬기", "marsh_snail_chirp.wav"},
                {"우렁이", "river_snail_peep.wav"}}),
        sounds({{"두더지가 나올 때", "mole_pop.wav"},
                {"두더지를 잡았을 때", "mole_catch.wav"},
                {"남생이가 숨을 때", "turtle_hide.wav"},
                {"땅을 팔 때", "dig.wav"}}),
        sounds({{"반딧불이가 켜질 때 · 꺼질 때", "firefly.wav, firefly_off.wav"},
                {"지하철이 들어올 때 · 떠날 때", "train_arrive.wav, train_depart.wav"},
                {"지하철 문", "train_door.wav"},
                {"게임 성공 · 다시 해 보자", "success.wav, fail.wav"}}),
        // 14: the chapter screens
        "<챕터 화면 그림>\nWayhome 개발팀이 그린 그림 (tools/art/ui_art.py)",
        // 15: the fonts
        "<미니게임 설명 글자>\n나눔고딕 굵게 (fonts-nanum)\n\n<그 밖의 모든 글자>\n나눔고딕 (fonts-nanum)\n\n"
        "SIL 오픈 폰트 라이선스 1.1\n\n함께해 주어서 고마워요!",
    };
}

// Maps a page to its title; the eight sound pages 6 to 13, for example, share title 4. Pages below
// 0 give 0 and pages above 14 give 6, so the result stays within the seven titles.
int CreditManager::departmentOf(int page) {
    if (page <= 0) return 0;
    if (page <= 2) return 1;
    if (page <= 4) return 2;
    if (page == 5) return 3;
    if (page <= 13) return 4;
    if (page == 14) return 5;
    return 6;
}

void CreditManager::UpdateDepartmentText() {
    if (department_text && !department.empty())
        department_text->setText(department[static_cast<size_t>(departmentOf(nowCount))]);
}

void CreditManager::UpdateManagerText() {
    if (!manager_text) return;
    // Size and colour are changed once, on reaching their page, and carry over to the pages after
    // it. The white starts at alpha 0 because CreditStart reads this colour back as the start of
    // the fade-in.
    if (nowCount == kSmallTextPage) manager_text->setFontSize(kSmallFontSize);
    if (nowCount == kWhiteTextPage) manager_text->setColor({1, 1, 1, 0});
    if (nowCount >= 0 && nowCount < static_cast<int>(managers.size()))
        manager_text->setText(managers[static_cast<size_t>(nowCount)]);
}

void CreditManager::beforeFirstFrame() {
    // The lists must be filled and the handlers added before CreditStart runs, since its first
    // step raises onTextRenewal to show the first page.
    CreditInput();
    // The handlers hold a reference and test it, so a call after the component is gone does
    // nothing.
    onTextRenewal.add([self = ref<CreditManager>()] {
        if (self) self->UpdateDepartmentText();
    });
    onTextRenewal.add([self = ref<CreditManager>()] {
        if (self) self->UpdateManagerText();
    });
    // CreditStart uses these three without checking them, so the roll does not start if one is
    // missing. The audio source is optional and is tested at each use.
    if (!department_text || !manager_text || !spring_background) {
        eng::Log::error("CreditManager: the scene must set department_text, manager_text and spring_background");
        return;
    }
    if (_audio) {
        _audio->setClip(dance);
        _audio->play();
    }
    startSequence(CreditStart(), "CreditStart");
}

void CreditManager::frameTick() {
    const eng::Input& in = engine().input();
    if (!in.anyKeyDown()) return;
    // After the story the roll is watched to its end; a tap still answers.
    if (GameManager::instance && GameManager::instance->isCredit) {
        // Only the first mouse button gets an answer here; other keys are ignored until the roll
        // ends.
        if (in.mouseButtonDown(0)) GameManager::instance->NotNow();
        return;
    }
    engine().scenes().loadScene("MainScene");
}

void CreditManager::setTextColour(eng::Color c) {
    manager_text->setColor(c);
    department_text->setColor(c);
}

void CreditManager::lowerVolume(float alpha) {
    // A step that would go below 0 is skipped whole: at volume 0.01 a step of 0.02 leaves 0.01.
    if (_audio && _audio->volume - alpha >= 0) _audio->volume -= alpha;
}

eng::Sequence CreditManager::CreditStart() {
    onTextRenewal.raise();
    eng::Color c{1, 1, 1, 0};
    eng::StepPace backgroundIn(kBackgroundStep);
    // The loop ends only once the stored alpha has passed 1, so the picture must keep the value it
    // is given; one clamped to 1 would keep the loop running. The fade-outs rely on values below 0
    // in the same way.
    while (spring_background->color().a <= 1) {
        c.a += kAlphaStep * backgroundIn.steps();
        spring_background->setColor(c);
        co_await eng::waitSeconds(kBackgroundStep);
    }
    co_await eng::waitSeconds(1);
    // The pace goes by the current page. The page before the change page thus fades out slowly,
    // and the change page, with nowCount already advanced, fades in quickly.
    auto textStep = [](int page) { return page < kBackgroundChangePage ? kSlowTextStep : kQuickTextStep; };
    while (nowCount < kPages) {
        co_await eng::waitSeconds(1);
        eng::Color t = manager_text->color();
        // Not awaited, so the text goes on while the background fades. That fade must be over
        // before the closing cover begins, because both drive the colour of spring_background.
        if (nowCount == kBackgroundChangePage) startSequence(BackgroundChange(), "BackgroundChange");
        eng::StepPace textOut(textStep(nowCount));
        while (manager_text->color().a >= 0) {
            t.a -= kAlphaStep * textOut.steps();
            setTextColour(t);
            co_await eng::waitSeconds(textStep(nowCount));
        }
        co_await eng::waitSeconds(nowCount < kBackgroundChangePage ? kSlowGap : kQuickGap);
        // Leaves with the text faded out, before the handlers are called for a page past the last.
        if (++nowCount >= kPages) break;
        onTextRenewal.raise();
        // Read again after the raise, because a handler may have changed the colour; copying it to
        // the title keeps both texts in step.
        t = manager_text->color();
        department_text->setColor(t);
        eng::StepPace textIn(textStep(nowCount));
        while (manager_text->color().a <= 1) {
            t.a += kAlphaStep * textIn.steps();
            setTextColour(t);
            co_await eng::waitSeconds(textStep(nowCount));
        }
    }
    // The background picture is reused as the cover: set to black at alpha 0, it darkens the
    // screen while the volume falls by the same steps.
    eng::Color cover{0, 0, 0, 0};
    spring_background->setColor(cover);
    eng::StepPace coverIn(kBackgroundStep);
    while (spring_background->color().a <= 1) {
        const float alpha = kAlphaStep * coverIn.steps();
        cover.a += alpha;
        lowerVolume(alpha);
        spring_background->setColor(cover);
        co_await eng::waitSeconds(kBackgroundStep);
    }
    auto& gm = GameManager::instance;
    if (gm && gm->isCredit) {
        // Cleared before leaving, since a set flag stops key presses from leaving the credits.
        gm->isCredit = false;
        engine().scenes().loadScene("Story6-1");
    } else {
        engine().scenes().loadScene("MainScene");
    }
}

eng::Sequence CreditManager::BackgroundChange() {
    if (black) black->setEnabled(false);
    eng::Color c = spring_background->color();
    eng::StepPace backgroundOut(kBackgroundStep);
    // Picture and music fade together, and the clip is swapped only after the loop, when the old
    // one is at its quietest.
    while (spring_background->color().a >= 0) {
        const float alpha = kAlphaStep * backgroundOut.steps();
        c.a -= alpha;
        lowerVolume(alpha);
        spring_background->setColor(c);
        co_await eng::waitSeconds(kBackgroundStep);
    }
    if (_audio) {
        _audio->setClip(road);
        // The fade has lowered the volume, so without this reset the new clip would start almost
        // silent.
        _audio->volume = 1;
        _audio->play();
    }
}

void CreditManager::describe() {
    eng::ComponentRegistry::instance()
        .component<CreditManager>("CreditManager")
        .field("department", &CreditManager::department)
        .field("managers", &CreditManager::managers)
        .field("department_text", &CreditManager::department_text)
        .field("manager_text", &CreditManager::manager_text)
        .field("spring_background", &CreditManager::spring_background)
        .field("black", &CreditManager::black)
        .field("_audio", &CreditManager::_audio)
        .field("road", &CreditManager::road)
        .field("dance", &CreditManager::dance)
        .field("nowCount", &CreditManager::nowCount);
}

}  // namespace game
