// The dialogue holder of every talkable object and every story event: its conversation,
// shown by the dialogue box when a story script asks, or when the player touches the
// object while the child stands within `range`.
#pragma once

#include "engine/core/Component.h"
#include "game/dialogue/Dialogue.h"

namespace game {

class DialogueManager;

class NPC_for_test_Dialogue : public eng::Component {
public:
    Dialogue dialogue;
    int numOfDialogueCnt = 0;
    float range = 0;
    /// Set by a touch from too far away (a scene may tell the child to come closer).
    bool isClicked = false;
    eng::Ref<eng::SceneObject> player;
    eng::Ref<DialogueManager> theDM;

    /// Shows `dialogue` unless the box already holds a conversation (never queued).
    void StartDialogue();

    static void describe();

protected:
    void onCreate() override;
    void onObjectTouch() override;
};

}  // namespace game
