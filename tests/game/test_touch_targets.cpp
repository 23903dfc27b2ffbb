// Every touch target of every scene a child can reach is at least 180 logical pixels across
// in both directions at 1920 x 1080: the buttons (their touch area, the pictures and texts
// that catch touches for them), the objects whose colliders answer a touch, and the heads
// of the mole game's creatures. Objects switched off at the start (result panels, the
// diary, confirm windows, templates of copies) are measured as they will be shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"
#include "game/minigames/ch2/Ch2_Mole.h"
#include "support/TestEngine.h"

namespace {

constexpr float kMinimum = 180;

/// Developer scenes, never reached from the main menu.
const std::set<std::string> kDeveloperScenes{"FOR_PRACTICE_SCENE", "TestingScene", "EngineDemo"};

/// Targets that are small on purpose: scene ("*" for any) and object path, and why.
struct Exception {
    const char* scene;
    const char* object;
    const char* why;
};
const std::vector<Exception> kExceptions{};

struct Target {
    std::string object, kind;
    float width = 0, height = 0;
};

struct Box {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void add(eng::Vec2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    float width() const { return right > left ? right - left : 0; }
    float height() const { return bottom > top ? bottom - top : 0; }
};

bool catchesTouchesOnceShown(const eng::SceneObject& o) {
    for (const eng::Graphic* g : o.getComponents<eng::Graphic>())
        if (g->enabled() && g->raycastTarget()) return true;
    return false;
}

// A button's touch area: the widgets of its object and below that catch touches and whose
// nearest button is this one.
void addTouchArea(const eng::UiTree& tree, const eng::SceneObject& o, bool isButton, Box& box) {
    if (!isButton && o.getComponent<eng::Button>()) return;
    if (const eng::UiNode* n = tree.nodeOf(&o); n && catchesTouchesOnceShown(o)) {
        eng::Vec2 corners[4];
        n->screenCorners(corners);
        for (eng::Vec2 c : corners) box.add(c);
    }
    for (const auto& child : o.children()) addTouchArea(tree, *child, false, box);
}

std::vector<Target> buttons(eng::World& world) {
    const eng::UiTree tree = eng::UiTree::buildEverything(world);
    std::vector<Target> out;
    for (const eng::UiNode& n : tree.nodes()) {
        if (!n.object->getComponent<eng::Button>()) continue;
        Box box;
        addTouchArea(tree, *n.object, true, box);
        out.push_back({n.object->path(), "button", box.width(), box.height()});
    }
    return out;
}

bool answersTouches(const eng::SceneObject& o) {
    for (const auto& c : o.components())
        if (c->type() && c->type()->answersObjectTouch) return true;
    return false;
}

// The collider's own width and height in world units (before any turn of its object).
std::optional<eng::Vec2> colliderSize(const eng::SceneObject& o) {
    const eng::Vec3 s = o.transform().lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    if (auto* box = o.getComponent<eng::BoxCollider2D>()) return eng::Vec2(box->size.x * sx, box->size.y * sy);
    if (auto* capsule = o.getComponent<eng::CapsuleCollider2D>())
        return eng::Vec2(capsule->size.x * sx, capsule->size.y * sy);
    if (auto* circle = o.getComponent<eng::CircleCollider2D>()) {
        const float d = 2 * circle->radius * std::max(sx, sy);
        return eng::Vec2(d, d);
    }
    return std::nullopt;
}

std::vector<Target> worldTargets(eng::World& world) {
    std::vector<Target> out;
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return out;
    const float pixelsPerUnit = 1 / camera->view().unitsPerPixel();
    const int ignored = eng::Layers::index("Ignore Raycast");
    world.visitAll([&](eng::SceneObject& o) {
        if (o.layer() != ignored && answersTouches(o))
            if (auto size = colliderSize(o))
                out.push_back({o.path(), "collider", size->x * pixelsPerUnit, size->y * pixelsPerUnit});
        // A mole's head counts from the top of its hole to the top of its head when risen.
        if (o.getComponent<game::Ch2_Mole>()) {
            const auto* capsule = o.getComponent<eng::CapsuleCollider2D>();
            const float width = capsule ? 0.4f * capsule->size.x * std::abs(o.transform().lossyScale().x) : 0;
            const float height = game::Ch2_Mole::kOffset + game::Ch2_Mole::kRiseAboveHead;
            out.push_back({o.path(), "mole head", width * pixelsPerUnit, height * pixelsPerUnit});
        }
        return true;
    });
    return out;
}

bool excepted(const std::string& scene, const std::string& object) {
    return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) {
        return (std::string(e.scene) == "*" || scene == e.scene) && object == e.object;
    });
}

TEST(TouchTargets, EveryTargetOfEverySceneIsBigEnoughForASmallFinger) {
    test::TestEngine t(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
    // One line per small target with the scenes it is in (the persistent managers' widgets
    // are in every scene).
    std::map<std::string, std::vector<std::string>> small;
    int measured = 0;
    for (const std::string& scene : t.engine().scenes().sceneNames()) {
        // "Story6-2" is listed without a file: the loader turns it into the main menu.
        if (kDeveloperScenes.count(scene) || !std::filesystem::exists(t.engine().scenes().fileOf(scene))) continue;
        SCOPED_TRACE(scene);
        ASSERT_TRUE(t.engine().scenes().loadNow(scene));
        t.frames(2);
        std::vector<Target> targets = buttons(t.world());
        for (Target& w : worldTargets(t.world())) targets.push_back(std::move(w));
        for (const Target& target : targets) {
            ++measured;
            if (excepted(scene, target.object)) continue;
            if (target.width < kMinimum || target.height < kMinimum) {
                std::ostringstream line;
                line << target.object << " (" << target.kind << ") is " << std::lround(target.width) << " x "
                     << std::lround(target.height) << " px in";
                small[line.str()].push_back(scene);
            }
        }
    }
    EXPECT_GT(measured, 0);
    std::ostringstream report;
    for (const auto& [line, scenes] : small) {
        report << "\n  " << line;
        for (const std::string& scene : scenes) report << ' ' << scene;
    }
    EXPECT_TRUE(small.empty()) << "touch targets smaller than " << kMinimum << " px:" << report.str();
}

// The measure itself: a button's area is what catches touches for it, a collider's is its
// shape at the camera's scale, and a small one is found.
TEST(TouchTargets, TheMeasureSeesWhatCatchesTouches) {
    test::TestEngine t(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
    t.openScene("Measured", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Dog", "position": [0, 0], "scale": 2, "components": [
         {"type": "BoxCollider2D", "size": [1, 0.5]}, {"type": "NotNowTap"}]},
      {"name": "Rock", "position": [3, 0], "components": [{"type": "BoxCollider2D", "size": [0.1, 0.1]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
         {"name": "Panel", "active": false, "children": [
            {"name": "Big", "components": [{"type": "RectTransform", "sizeDelta": [100, 60]},
               {"type": "Image"}, {"type": "Button"}], "children": [
               {"name": "Picture", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Image"}]},
               {"name": "Inner", "components": [{"type": "RectTransform", "sizeDelta": [900, 900]},
                  {"type": "Image"}, {"type": "Button"}]}]},
            {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]},
               {"type": "Image", "raycastTarget": false}, {"type": "Button"}]}]}]}]})");
    t.frames(1);
    struct Case {
        std::string object;
        float width, height;
    };
    std::vector<Target> found = buttons(t.world());
    for (Target& w : worldTargets(t.world())) found.push_back(std::move(w));
    // 100 px to a world unit (1080 / 2 / 5.4).
    for (const Case& c : {Case{"Canvas/Panel/Big", 300, 200}, Case{"Canvas/Panel/Big/Inner", 900, 900},
                          Case{"Canvas/Panel/Label", 0, 0}, Case{"Dog", 200, 100}}) {
        SCOPED_TRACE(c.object);
        auto it = std::find_if(found.begin(), found.end(), [&](const Target& x) { return x.object == c.object; });
        ASSERT_NE(it, found.end());
        EXPECT_NEAR(it->width, c.width, 0.5);
        EXPECT_NEAR(it->height, c.height, 0.5);
    }
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const Target& x) { return x.object == "Rock"; }), 0)
        << "a collider that answers nothing is no target";
}

}  // namespace
