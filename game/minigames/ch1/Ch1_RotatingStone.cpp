/*
 * Turns a stepping stone through its four directions, one step a second, and shows the matching
 * picture. Start-up launches Turn, which calls point for each step, and stoneDirection holds the
 * current direction. Turning ends for good once isClearStopStone is seen set.
 */
#include "game/minigames/ch1/Ch1_RotatingStone.h"

#include "engine/core/SceneObject.h"
#include "game/minigames/ch1/Ch1_GameManager.h"

namespace game {

void Ch1_RotatingStone::beforeFirstFrame() {
    Ch1_Stone::beforeFirstFrame();
    if (!myRenderer) myRenderer = eng::refTo(object().getComponent<eng::SpriteRenderer>());
    stoneDirection = Direction::Left;
    startSequence(Turn(), "Turn");
}

void Ch1_RotatingStone::point(Direction d) {
    stoneDirection = d;
    // The direction's number is the picture's index. With no renderer or too short a list the
    // direction still changes and the old picture stays.
    const auto i = static_cast<size_t>(d);
    if (myRenderer && i < stoneByDegree.size()) myRenderer->setSprite(stoneByDegree[i]);
}

eng::Sequence Ch1_RotatingStone::Turn() {
    // Left is only the starting value: the stone points down at once.
    while (!Ch1_GameManager::isClearStopStone) {
        // The remainder wraps Up round to Left: (3 + 1) % 4 = 0.
        point(static_cast<Direction>((static_cast<int>(stoneDirection) + 1) % 4));  // down, right, up, left
        co_await eng::waitSeconds(kTurnSeconds);
    }
}

void Ch1_RotatingStone::describe() {
    auto& reg = eng::ComponentRegistry::instance();
    reg.enumeration<Direction>(
        "Ch1_RotatingStone.Direction",
        {{"Left", Direction::Left}, {"Down", Direction::Down}, {"Right", Direction::Right}, {"Up", Direction::Up}});
    auto b = reg.component<Ch1_RotatingStone>("Ch1_RotatingStone");
    describeStoneFields(b)
        .field("stoneDirection", &Ch1_RotatingStone::stoneDirection)
        .field("stoneByDegree", &Ch1_RotatingStone::stoneByDegree)
        .field("myRenderer", &Ch1_RotatingStone::myRenderer);
}

}  // namespace game
