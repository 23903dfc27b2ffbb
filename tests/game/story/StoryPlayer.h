// A reader for the story scenes' tests: it reads the talks through (a tap once each sentence
// is typed out) and closes the diary when it opens by itself, until the test's condition holds.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogueManager.h"
#include "game/explore/FollowCam.h"
#include "game/flow/FlowFixture.h"

namespace storytest {

class StoryTest : public flowtest::FlowTest {
protected:
    /// Plays the open scene as a patient reader until `done` holds (false after the limit).
    template <class Done>
    bool readUntil(Done done, int limit = 20000) {
        auto& dm = *game::DialogueManager::instance;
        for (int i = 0; i < limit && !done(); ++i) {
            if (auto* diary = obj("DiaryView"); diary && diary->activeInHierarchy()) {
                t->frames(30);
                if (!done() && diary->activeInHierarchy()) tapObject("DiaryExit");
            } else if (dm.talking && !dm.listSentences.empty() && !dm.isSentenceOutput) {
                const int count = dm.count;
                t->tap(960, 760);
                for (int f = 0; f < 120 && dm.talking && dm.count == count; ++f) t->frames(1);
            } else {
                t->frames(1);
            }
        }
        return done();
    }
    template <class M>
    M& manager(const std::string& name) {
        return *obj(name)->getComponent<M>();
    }
    /// The child can walk: the path finder is on and no block image catches the touches.
    bool walking() {
        eng::SceneObject* a = obj("A*");
        return a && a->activeInHierarchy() && !obj("StoryCanvas/Block")->getComponent<eng::Image>()->enabled();
    }
    /// Taps world point `p` with the camera right over it (the touch goes to what is there).
    void tapWorld(eng::Vec2 p) {
        obj("Main Camera")->getComponent<game::FollowCam>()->setEnabled(false);
        obj("Main Camera")->transform().setPosition(eng::Vec3(p, -10));
        const eng::Vec2 s = eng::Camera::main()->worldToScreen(eng::Vec3(p, 0));
        t->tap(s.x, s.y);
    }
    eng::Vec2 at(const std::string& name) { return obj(name)->transform().position().xy(); }
    void place(const std::string& name, eng::Vec2 p) { obj(name)->transform().setPosition(eng::Vec3(p, 0)); }
};

}  // namespace storytest
