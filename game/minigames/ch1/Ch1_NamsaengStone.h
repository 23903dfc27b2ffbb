// The turtle that lends its back as a stepping stone: its animation knows while the child
// stands on it ("PlayerOnboard").
#pragma once

#include "engine/anim/Animator.h"
#include "game/minigames/ch1/Ch1_Stone.h"

namespace game {

class Ch1_NamsaengStone : public Ch1_Stone {
public:
    eng::Ref<eng::Animator> namsaengAnim;

    static void describe();

protected:
    Kinds kind() const override { return Kinds::Namsaeng; }
    void beforeFirstFrame() override;
    void frameTick() override;
    void onContactEnter(const eng::Collision& c) override { onboard(c, true); }
    void onContactStay(const eng::Collision& c) override { onboard(c, true); }
    void onContactExit(const eng::Collision& c) override { onboard(c, false); }

private:
    void onboard(const eng::Collision& c, bool on);
};

}  // namespace game
