/*
 * Notes the object's tag and the stone's kind at start-up, and registers the names of the kinds.
 */
#include "game/minigames/ch1/Ch1_Stone.h"

#include "engine/core/SceneObject.h"

namespace game {

// Derived stones that override this call it first; kind() is virtual, so the value comes from the
// derived class.
void Ch1_Stone::beforeFirstFrame() {
    myTag = object().tag();
    thisKind = kind();
}

void Ch1_Stone::describeKinds() {
    eng::ComponentRegistry::instance().enumeration<Kinds>("Ch1_Stone.Kinds", {{"Normal", Kinds::Normal},
                                                                              {"Moving", Kinds::Moving},
                                                                              {"Rotating", Kinds::Rotating},
                                                                              {"Sinking", Kinds::Sinking},
                                                                              {"Namsaeng", Kinds::Namsaeng}});
}

}  // namespace game
