// Small pieces of the flow: the touchable way into the mini-game loader, and a scene
// pointing a shared prefab's fields at its own objects.
#include "engine/core/Log.h"
#include "game/flow/FlowFixture.h"

namespace flowtest {
namespace {

TEST_F(FlowTest, TouchingAUIManagerObjectOpensTheMiniGameLoaderUnlessAWidgetIsOnTop) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered by a widget" : "open ground");
        t.reset();
        SetUp();
        const std::string cover = covered ? R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Sign", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]})"
                                          : "";
        t->openScene("Field", R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "UIManager"}]})" +
                                  cover + "]}");
        t->frames(1);
        t->tap(960, 540);
        EXPECT_EQ(scene(), covered ? "Field" : "GameSceneLoader");
    }
}

TEST_F(FlowTest, AScenePointsAPrefabsFieldsAtItsOwnObjects) {
    t->openScene("Menu", R"({"objects": [
      {"name": "Buttons", "children": [{"name": "One"}, {"name": "Two"}]},
      {"prefab": "ConfirmWindow", "fields": {"ConfirmWindow": {"ConfirmWindowManager": {
         "mainBtn": ["Buttons/One", "Buttons/Two"], "index": 2}}}}]})");
    t->frames(1);
    ASSERT_EQ(window().mainBtn.size(), 2u);
    EXPECT_EQ(window().mainBtn[1].get(), t->world().findPath("Buttons/Two"));
    EXPECT_TRUE(window().description) << "the prefab's own fields stay";
}

TEST_F(FlowTest, PrefabFieldsThatNameNothingAreSceneFileErrors) {
    struct Case {
        const char* fields;
        const char* message;
    };
    for (Case c :
         {Case{R"({"Nowhere": {"ConfirmWindowManager": {"index": 1}}})", "fields.Nowhere: no object at this path"},
          Case{R"({"ConfirmWindow": {"Grid": {"index": 1}}})", "fields.ConfirmWindow: the object has no Grid"},
          Case{R"({"ConfirmWindow": {"ConfirmWindowManager": {"mainBtn": ["Gone"]}}})", "mainBtn"},
          Case{R"({"ConfirmWindow": {"ConfirmWindowManager": {"colour": 1}}})", "has no field \"colour\""},
          Case{R"([1, 2])", "fields: expected"}}) {
        SCOPED_TRACE(c.fields);
        eng::Log::clear();
        t->addScene("Broken", std::string(R"({"objects": [{"prefab": "ConfirmWindow", "fields": )") + c.fields + "}]}");
        EXPECT_FALSE(t->engine().scenes().loadNow("Broken"));
        EXPECT_TRUE(eng::Log::contains(c.message));
        EXPECT_TRUE(eng::Log::contains("Broken.json"));
    }
}

}  // namespace
}  // namespace flowtest
