// A small story-like scene for the dialogue box, the item banner and the diary: the real
// prefabs of the box, the banner and the diary panel, a progress record with the two
// heads-up buttons, the path-finder object "A**/A*", the child and one talkable object.
// Conversations are built in code with named stand-in pictures ("A0", "A1", "p_A").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/extras/DiaryManager.h"
#include "support/TestEngine.h"

namespace dialoguetest {

inline std::string sceneJson(const std::string& extras = "") {
    return std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "GameManager", "components": [
         {"type": "GameManager", "diary": "GameManager/HUD/DiaryButton", "arrow": "GameManager/HUD/ArrowButton",
          "diaryView": "GameManager/HUD/DiaryView", "_audio": "GameManager", "notNowSound": "not_now"},
         {"type": "AudioSource", "playOnAwake": false}],
       "children": [{"name": "HUD", "components": [{"type": "Canvas", "sortingOrder": 50}], "children": [
         {"name": "DiaryButton", "components": [{"type": "RectTransform", "anchoredPosition": [800, 400], "sizeDelta": [190, 190]},
                                                {"type": "Image"}, {"type": "Button"}]},
         {"name": "ArrowButton", "components": [{"type": "RectTransform", "anchoredPosition": [-800, 400], "sizeDelta": [150, 150]},
                                                {"type": "Image"}, {"type": "Button"}]},
         {"prefab": "DiaryView"}]}]},
      {"prefab": "DialogueBox"},
      {"prefab": "ItemBanner"},
      {"name": "A**", "children": [{"name": "A*"}]},
      {"name": "Player", "tag": "PLAYER", "position": [0, 0, 0]},
      {"name": "Talker", "layer": "NPC", "position": [1, 0, 0], "components": [
         {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true},
         {"type": "NPC_for_test_Dialogue", "range": 3}]})") +
           extras + "]}";
}

/// A named stand-in picture (the box only looks at names and identities).
inline eng::SpriteRef picture(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    s->width = s->height = 100;
    return s;
}

/// One picture per name, so equal names are the same picture as with real assets.
class Pictures {
public:
    eng::SpriteRef operator()(const std::string& name) {
        for (auto& [n, s] : made_)
            if (n == name) return s;
        made_.emplace_back(name, picture(name));
        return made_.back().second;
    }

private:
    std::vector<std::pair<std::string, eng::SpriteRef>> made_;
};

struct Line {
    std::string speaker;
    std::string sentence;
};

/// A conversation: one new bubble entry per sentence ("S0", "S1"), portrait "p_S", and the
/// first two speakers' portraits to start with.
inline game::Dialogue conversation(Pictures& pic, const std::vector<Line>& lines) {
    game::Dialogue d;
    std::vector<std::string> firstSpeakers;
    for (const Line& l : lines) {
        d.sentences.push_back(l.sentence);
        d.sprites.push_back(pic("p_" + l.speaker));
        auto w = std::make_shared<game::DialogueWindowSprites>();
        w->dwSprites = {pic(l.speaker + "0"), pic(l.speaker + "1")};
        d.dialogueWindows.push_back(w);
        if (firstSpeakers.size() < 2 &&
            std::find(firstSpeakers.begin(), firstSpeakers.end(), l.speaker) == firstSpeakers.end())
            firstSpeakers.push_back(l.speaker);
    }
    for (const std::string& s : firstSpeakers) d.InitImages.push_back(pic("p_" + s));
    return d;
}

inline std::string nameOf(const eng::SpriteRef& s) { return s ? s->name : std::string("(none)"); }

class DialogueScene : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open(const std::string& extras = "") {
        t.reset();
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
        t->openScene("Talk", sceneJson(extras));
        t->frames(1);
    }

    game::DialogueManager& dm() { return *game::DialogueManager::instance; }
    game::GameManager& gm() { return *game::GameManager::instance; }
    game::EmphasizeManager& banner() { return *game::EmphasizeManager::instance; }
    game::NPC_for_test_Dialogue& talker() {
        return *t->world().find("Talker")->getComponent<game::NPC_for_test_Dialogue>();
    }
    eng::SceneObject& pathFinder() { return *t->world().findPath("A**/A*"); }
    eng::SceneObject& diaryView() { return *t->world().findPath("GameManager/HUD/DiaryView"); }
    game::DiaryManager& diary() { return *diaryView().getComponent<game::DiaryManager>(); }
    const std::string& shown() { return dm().text->text(); }
    std::string bubble() { return nameOf(dm().rendererDialogueWindow->sprite()); }
    bool change0() { return dm().animSprite->getBool("Change"); }
    bool change1() { return dm().animSprite_2->getBool("Change"); }
    int sounds(const std::string& clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }

    void talk(const std::vector<Line>& lines) {
        talker().dialogue = conversation(pic, lines);
        talker().StartDialogue();
    }
    /// Runs frames until `done` holds; false when it did not within `seconds`.
    bool until(const std::function<bool()>& done, double seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (done()) return true;
            t->frames(1);
        }
        return done();
    }
    /// Until sentence `n` (counting from 1) is completely typed out.
    bool typed(int n) {
        return until([&] { return dm().count == n && !dm().isSentenceOutput; });
    }
    /// A tap anywhere (the dimmer behind the box catches it): press frame, release frame.
    void tapBox() { t->tap(960, 540); }

    std::unique_ptr<test::TestEngine> t;
    Pictures pic;
};

}  // namespace dialoguetest
