/*
 * Runs the registration function of every component folder, once per process. A new folder needs
 * its header and its call added here, or its types stay unknown to the registry through this path.
 * Repeated calls return at once, because the guard is a static flag local to the function.
 */
#include "game/GameComponents.h"

#include "game/core/CoreComponents.h"
#include "game/dialogue/DialogueComponents.h"
#include "game/explore/ExploreComponents.h"
#include "game/extras/ExtrasComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/minigames/MiniGameComponents.h"
#include "game/minigames/ch0/Ch0Components.h"
#include "game/minigames/ch1/Ch1Components.h"
#include "game/minigames/ch2/Ch2Components.h"
#include "game/minigames/ch3/Ch3Components.h"
#include "game/minigames/ch4/Ch4Components.h"
#include "game/story/StoryComponents.h"
#include "game/story/story0/Story0Components.h"
#include "game/story/story1/Story1Components.h"
#include "game/story/story2/Story2Components.h"
#include "game/story/story3/Story3Components.h"
#include "game/story/story4/Story4Components.h"
#include "game/story/story5/Story5Components.h"
#include "game/story/story6/Story6Components.h"

namespace game {

// Each folder registers its own components; this is the one place that knows every folder.
void registerGameComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here from one of the functions below
    // returns instead of registering twice.
    done = true;
    registerCoreComponents();
    registerFlowComponents();
    registerDialogueComponents();
    registerExtrasComponents();
    registerExploreComponents();
    registerStoryComponents();
    registerStory0Components();
    registerStory1Components();
    registerStory2Components();
    registerStory3Components();
    registerStory4Components();
    registerStory5Components();
    registerStory6Components();
    registerMiniGameComponents();
    registerCh0Components();
    registerCh1Components();
    registerCh2Components();
    registerCh3Components();
    registerCh4Components();
}

}  // namespace game
