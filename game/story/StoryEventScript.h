// What every story scene's event script shares: on enable it starts the lead-in and the
// watcher of its event (or, on a player-clicked object, the monologue); the watcher ends
// the event by counting the manager on and switching its own object off. A scene's event
// script derives from StoryEvent<ItsManager> and gives its stages.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/story/StorySceneManager.h"

namespace game {

class NPC_for_test_Dialogue;

class StoryEventScript : public eng::Component {
public:
    eng::Ref<NPC_for_test_Dialogue> npc;
    eng::Ref<StorySceneManager> myManager;

    /// The lead-in of the event; `stage` is the manager's eventCnt when the event began.
    virtual eng::Sequence ProlongDialogue(int stage) = 0;
    /// The watcher that ends the event.
    virtual eng::Sequence CheckTalking();
    /// The monologue of a player-clicked object.
    eng::Sequence Disactive(eng::Ref<eng::SceneObject> self);

    template <class T>
    static void describeShared(eng::TypeBuilder<T>& b) {
        b.field("npc", &StoryEventScript::npc).field("myManager", &StoryEventScript::myManager);
    }

protected:
    void onEnable() final;
    /// The scene manager's object name: by default the one in the active scene's rules.
    virtual std::string managerObjectName() const;
    /// Scene set-up on enable, before the sequences start.
    virtual void setUp() {}
    /// Waits of the watcher before it looks at the talking (polled at `poll`).
    virtual eng::Sequence waitBeforeDialogue(double /*poll*/) { co_return; }
    /// Waits of the watcher for what the player must do after the dialogue.
    virtual eng::Sequence waitAfterDialogue(double /*poll*/) { co_return; }
    /// The common watcher, for scenes whose own watcher adds to it.
    eng::Sequence commonCheckTalking();
    /// The watcher's poll: the block image on (where the scene uses it) while the talking
    /// flag is raised, polled every `poll` game seconds; the block image stays on.
    eng::Sequence waitWhileTalking(double poll);
    /// Enables or disables the manager's block image.
    void setBlock(bool on);
    /// The usual lead-in: raise the talking flag at once (it holds the watcher), wait
    /// `seconds` of game time, start this event's dialogue.
    eng::Sequence leadIn(double seconds);
    /// Switches the path-finder object "A*" off: the child stands still.
    void stopWalking();
    /// Ends the event: the manager counts on, this object switches off.
    void advance();
    /// Raises the dialogue box's talking flag (holds the watcher until a dialogue ended).
    void raiseTalking(bool on = true);
    /// The diary button's picture alpha: the button opens the diary only at exactly 1.
    static void setDiaryButtonAlpha(float a);
    const StorySceneRules& rules() const { return myManager->rules(); }
    int stage_ = 0;
};

/// An event script that knows its manager's type.
template <class Manager>
class StoryEvent : public StoryEventScript {
protected:
    Manager& manager() const { return static_cast<Manager&>(*myManager); }
};

}  // namespace game
