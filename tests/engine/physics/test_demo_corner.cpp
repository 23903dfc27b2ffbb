// The engine demo's physics corner: fruit falls into the basket and a tap on the basket
// drops another, never more than the spawner's limit at a time.
#include "engine/physics/TouchSpawner.h"
#include "tests/engine/physics/PhysicsFixture.h"

using eng::Vec3;
using phystest::PhysicsTest;

namespace {

const char* kCornerScene = R"({"objects": [{"name": "Clock", "components": [{"type": "Ticks"}]},
                                           {"prefab": "DemoPhysicsCorner", "position": [3, 1, 0]}]})";

// Inside the basket: between its walls, above its bottom, below its rim (world units).
void expectInBasket(const Vec3& p, const std::string& what) {
    const float x = p.x - 3, y = p.y - 1;  // the corner stands at (3, 1)
    EXPECT_LT(std::abs(x), 1.0f) << what << " at x " << x;
    EXPECT_GT(y, -1.4f) << what << " at y " << y;
    EXPECT_LT(y, -0.9f) << what << " at y " << y;
}

TEST_F(PhysicsTest, DemoCornerFruitLandsInTheBasketAndTapsDropMore) {
    open(kCornerScene);
    installCamera();
    stepTo("Clock", 150);
    expectInBasket(pos("DemoPhysicsCorner/Apple"), "apple");
    expectInBasket(pos("DemoPhysicsCorner/Pear"), "pear");

    auto& spawner = comp<eng::TouchSpawner>("DemoPhysicsCorner/Basket");
    tapWorld({3 - 1.05f, 1 - 1.0f});  // on the basket's left wall, where no fruit can be
    ASSERT_EQ(spawner.liveCopies(), 1);
    eng::SceneObject* dropped = nullptr;
    for (auto& ch : obj("DemoPhysicsCorner").children())
        if (ch->name() == "FruitTemplate" && ch->activeSelf()) dropped = ch.get();
    ASSERT_NE(dropped, nullptr);
    EXPECT_NEAR(dropped->transform().position().y, 1 + 2.2f, 0.3f) << "appears at the drop point";
    stepTo("Clock", comp<phystest::Ticks>("Clock").ticks + 150);
    expectInBasket(dropped->transform().position(), "dropped fruit");

    for (int i = 0; i < 10; ++i) tapWorld({3 - 1.05f, 1 - 1.0f});
    EXPECT_EQ(spawner.liveCopies(), 8) << "the oldest go beyond the limit";
}

}  // namespace
