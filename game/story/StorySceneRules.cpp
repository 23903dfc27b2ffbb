/*
 * Holds the table that gives the story scenes their timing, fades, progress values and next scene.
 * makeTable() builds it on the first call to all(); find() searches it, and of() falls back on a
 * row of plain defaults, so rules can be read in a scene that has no row. A field that a row
 * leaves out keeps its default from the struct. Some rows are copies of the row before them with a
 * few fields replaced, so the order of the pushes matters.
 */
#include "game/story/StorySceneRules.h"

#include <string>

#include "game/core/GameManager.h"

namespace game {
namespace {

using Fade = StorySceneRules::OpeningFade;
using Fader = StorySceneRules::FaderCall;
using GM = GameManager;

// Designated initialisers must follow the order in which the struct declares its fields, so a
// field added to a row goes in at its place there.
std::vector<StorySceneRules> makeTable() {
    std::vector<StorySceneRules> t;
    // With startsFromBlack off, the panel keeps its stored colour until the opening fade draws its
    // first step, after the 0.3 s wait and the 3 s title.
    t.push_back({.scene = "Story0-1",
                 .managerObjectName = "Story0_Mgr",
                 .openingFade = Fade::OnCreation,
                 .chapterTitle = true,
                 .startsFromBlack = false,
                 .pollInterval = 0.3,
                 .monologueWaitBefore = 0.1,
                 .holdAfterTalking = 0,
                 .usesBlockImage = false,
                 .progress = {{&GM::nowStoryChapter, 1}, {&GM::nowStoryStage, 1}, {&GM::diaryNumber, 0}}});
    // With closingFadeElsewhere the chain only raises eventCnt at the end, so the scene's own code
    // has to start the fade that leads to SaveGameData().
    t.push_back(
        {.scene = "Story1-1",
         .managerObjectName = "Story1-1Mgr",
         .chainInLateTick = true,
         .chapterTitle = true,
         .faderCall = Fader::LastStep,
         .closingFadeElsewhere = true,
         .progress = {{&GM::nowStoryChapter, 1}, {&GM::nowStoryStage, 2}, {&GM::nowChapter, 1}, {&GM::nowStage, 2}},
         .nextScene = "GameSceneLoader"});
    // An empty progress list makes the default writeProgress() change nothing, yet the save still
    // takes place. An end wait of 0 is skipped altogether. The monologue starts after 0.5 s and
    // its object goes off 1 s later.
    t.push_back({.scene = "Story1-2",
                 .managerObjectName = "Story1-2Mgr",
                 .chainInLateTick = true,
                 .monologueWaitBefore = 0.5,
                 .progress = {},
                 .nextScene = "GameSceneLoader",
                 .endWaitAfter = 0});
    // The opening fade starts in beforeFirstFrame(), so onSceneStart() has run before it.
    t.push_back(
        {.scene = "Story1-3",
         .managerObjectName = "Story1-3_Mgr",
         .openingFade = Fade::BeforeFirstFrame,
         .pollInterval = 0.02,
         .monologueWaitBefore = 0.1,
         .progress = {{&GM::nowStoryChapter, 2}, {&GM::nowStoryStage, 1}, {&GM::iconSnail, 1}, {&GM::diaryNumber, 1}},
         .endWaitBefore = 0.001,
         .endWaitAfter = 0});
    // LastStep calls Fader() at the end of each fadeLoop(), so a fade through black calls it
    // twice: once on reaching black and once when clear again. atDarkPoint() comes between the
    // two, after the 1 s hold in black.
    t.push_back(
        {.scene = "Story2-1",
         .managerObjectName = "Story2-1_Mgr",
         .chapterTitle = true,
         .darkActionAfterHold = true,
         .faderCall = Fader::LastStep,
         .pollInterval = 0.02,
         .holdAfterTalking = 0.05,
         .progress = {{&GM::nowStage, 1}, {&GM::nowChapter, 2}, {&GM::nowStoryChapter, 2}, {&GM::nowStoryStage, 2}},
         .nextScene = "GameSceneLoader",
         .endWaitAfter = 0.01});
    // "Story2-2" shares its manager with "Story2-1" and has no chapter title.
    t.push_back(t.back());
    // All else, such as the progress values and the next scene, comes from the Story2-1 row, so an
    // edit there reaches this scene too.
    t.back().scene = "Story2-2";
    t.back().chapterTitle = false;
    // FirstChainRun starts the opening fade in the tick that switches event 0 on, just before
    // beforeSwitchingOn(0). The shorter fadeHold applies to the closing fade as well.
    t.push_back(
        {.scene = "Story2-3",
         .managerObjectName = "Story2-3_Mgr",
         .openingFade = Fade::FirstChainRun,
         .fadeHold = 0.3,
         .faderCall = Fader::LastStep,
         .progress = {{&GM::nowStoryChapter, 3}, {&GM::nowStoryStage, 1}, {&GM::iconCorn, 1}, {&GM::diaryNumber, 2}}});
    // BeforePanel calls Fader() before the panel is enabled and before the 0.3 s wait. The next
    // scene is named directly here, so the name must match the row below.
    t.push_back({.scene = "Story3-1",
                 .managerObjectName = "Story3-1Mgr",
                 .chapterTitle = true,
                 .faderCall = Fader::BeforePanel,
                 .pollInterval = 0.02,
                 .progress = {{&GM::nowStoryChapter, 3}, {&GM::nowStoryStage, 2}},
                 .nextScene = "Story3-2",
                 .endWaitAfter = 0.1});
    t.push_back(
        {.scene = "Story3-2",
         .managerObjectName = "Story3-2Mgr",
         .openingFade = Fade::BeforeFirstFrame,
         .faderCall = Fader::LastStep,
         .progress = {{&GM::nowStoryChapter, 3}, {&GM::nowStoryStage, 3}, {&GM::nowChapter, 3}, {&GM::nowStage, 2}},
         .nextScene = "GameSceneLoader",
         .endWaitAfter = 0.5});
    // push_back accepts a reference into its own vector even when it has to grow. The progress
    // values and waits carry over, so edits to Story3-2 reach this row.
    t.push_back(t.back());  // "Story3-3" ends like "Story3-2"
    t.back().scene = "Story3-3";
    t.back().managerObjectName = "Story3-3Mgr";
    t.back().faderCall = Fader::Never;  // no automatic walk
    // usesBlockImage only keeps the watcher from enabling the image; commonCheckTalking() still
    // disables it after the talking.
    t.push_back({.scene = "Story3-4",
                 .managerObjectName = "Story3-4Mgr",
                 .openingFade = Fade::BeforeFirstFrame,
                 .usesBlockImage = false,
                 .progress = {{&GM::nowStoryChapter, 4},
                              {&GM::nowStoryStage, 1},
                              {&GM::nowChapter, 3},
                              {&GM::nowStage, 2},
                              {&GM::iconFruit, 1},
                              {&GM::diaryNumber, 3}},
                 .endWaitAfter = 0.5});
    // FirstStep calls Fader() as the first step is drawn, so after the title in the opening fade;
    // the closing fade calls it too. The monologue lasts 2 s in all: 1 s before its dialogue and
    // the default 1 s after.
    t.push_back(
        {.scene = "Story4-1",
         .managerObjectName = "Story4-1Mgr",
         .chapterTitle = true,
         .faderCall = Fader::FirstStep,
         .pollInterval = 0.02,
         .monologueWaitBefore = 1,
         .progress = {{&GM::nowStoryChapter, 4}, {&GM::nowStoryStage, 2}, {&GM::nowChapter, 4}, {&GM::nowStage, 1}},
         .nextScene = "GameSceneLoader",
         .endWaitBefore = 0.5,
         .endWaitAfter = 0});
    // With openingFade left out, the fade starts in onCreate(), right after onSceneCreate().
    t.push_back(
        {.scene = "Story4-2",
         .managerObjectName = "Story4-2Mgr",
         .pollInterval = 0.02,
         .monologueWaitBefore = 1,
         .progress = {{&GM::nowStoryChapter, 4}, {&GM::nowStoryStage, 2}, {&GM::nowChapter, 4}, {&GM::nowStage, 1}},
         .nextScene = "GameSceneLoader",
         .endWaitAfter = 0.1});
    // Values are assigned, not added, so -1 and 0 replace whatever these icon fields held.
    t.push_back({.scene = "Story4-3",
                 .managerObjectName = "Story4-3Mgr",
                 .pollInterval = 0.02,
                 .monologueWaitBefore = 1,
                 .progress = {{&GM::nowStoryChapter, 5},
                              {&GM::nowStoryStage, 1},
                              {&GM::nowChapter, 4},
                              {&GM::nowStage, 1},
                              {&GM::iconSnail, -1},
                              {&GM::iconFruit, -1},
                              {&GM::iconCorn, -1},
                              {&GM::iconBracelet, 0}},
                 .endWaitAfter = 0.5});
    // No next scene is given, so the end loads the default StorySceneLoader.
    t.push_back(
        {.scene = "Story5-1",
         .managerObjectName = "Story5-1Mgr",
         .openingFade = Fade::BeforeFirstFrame,
         .chapterTitle = true,
         .pollInterval = 0.02,
         .monologueWaitBefore = 1,
         .progress = {{&GM::nowStoryChapter, 5}, {&GM::nowStoryStage, 2}, {&GM::nowChapter, 0}, {&GM::nowStage, 1}},
         .endWaitBefore = 0.5,
         .endWaitAfter = 0});
    t.push_back(
        {.scene = "Story5-2",
         .managerObjectName = "Story5-2Mgr",
         .openingFade = Fade::BeforeFirstFrame,
         .pollInterval = 0.02,
         .monologueWaitBefore = 1,
         .progress = {{&GM::nowStoryChapter, 5}, {&GM::nowStoryStage, 3}, {&GM::nowChapter, 0}, {&GM::nowStage, 1}},
         .nextScene = "GameSceneLoader",
         .endWaitBefore = 1,
         .endWaitAfter = 0.01});
    // The copy takes whatever row is last, so a row pushed in between would become the pattern
    // instead. Story5-3 differs from Story5-2 in its name alone.
    t.push_back(t.back());  // "Story5-2" to "Story5-4" share their manager
    t.back().scene = "Story5-3";
    t.push_back(t.back());
    t.back().scene = "Story5-4";
    // Assigning replaces the whole list, so the two pairs that stay the same are given again.
    t.back().progress = {{&GM::nowStoryChapter, 6}, {&GM::nowStoryStage, 1}, {&GM::nowChapter, 0}, {&GM::nowStage, 1}};
    t.back().nextScene = "Credit";  // the credits roll, which then opens "Story6-1"
    // endWaitBetween puts 3 s of game time between saving and loading; afterSave() runs before
    // that wait and beforeNextScene() after it.
    t.push_back(
        {.scene = "Story6-1",
         .managerObjectName = "Story6-1Mgr",
         .openingFade = Fade::BeforeFirstFrame,
         .chapterTitle = true,
         .pollInterval = 0.02,
         .monologueWaitBefore = 1,
         .closingFadeElsewhere = true,  // the closing fade shows the ending picture
         .progress = {{&GM::nowStoryChapter, 6}, {&GM::nowStoryStage, 2}, {&GM::nowChapter, 0}, {&GM::nowStage, 1}},
         .endWaitBetween = 3});
    return t;
}

}  // namespace

// The table is built once and is const from then on, so the pointers and references that find()
// and of() hand out stay valid while the program runs.
const std::vector<StorySceneRules>& StorySceneRules::all() {
    static const std::vector<StorySceneRules> table = makeTable();
    return table;
}

const StorySceneRules* StorySceneRules::find(std::string_view scene) {
    // Compares the text of the names, not their addresses; the first match wins, so a second row
    // of the same name would go unread.
    for (const auto& row : all())
        if (scene == row.scene) return &row;
    return nullptr;
}

const StorySceneRules& StorySceneRules::of(std::string_view scene) {
    // Static, because a reference to it is returned. A scene without a row thus gets, for example,
    // a poll interval of 0.2 s and no progress to write.
    static const StorySceneRules shared;
    const StorySceneRules* row = find(scene);
    return row ? *row : shared;
}

}  // namespace game
