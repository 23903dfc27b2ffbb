#include "game/minigames/ch3/Ch3_BirdTable.h"

#include <array>
#include <cstddef>

namespace game {
namespace {
struct Row {
    int stage, perStage, bird, spot;
};
constexpr std::array<Row, 12> kRows{{{1, 0, 2, 3},
                                     {1, 1, 0, 2},
                                     {1, 2, 2, 5},
                                     {2, 0, 0, 1},
                                     {2, 1, 2, 3},
                                     {2, 2, 0, 0},
                                     {2, 3, 1, 6},
                                     {3, 0, 1, 0},
                                     {3, 1, 2, 4},
                                     {3, 2, 0, 6},
                                     {3, 3, 1, 2},
                                     {3, 4, 1, 0}}};
constexpr std::array<float, 3> kSpeeds{13, 15, 10};

const Row* find(int stage, int perStage) {
    for (const Row& r : kRows)
        if (r.stage == stage && r.perStage == perStage) return &r;
    return nullptr;
}
}  // namespace

// Outside the table (never reached in play: a stage moves on at its last catch) the first
// bird and spot are used, so a stray call still gives a bird that can be caught.
int Ch3_BirdTable::birdFor(int stage, int perStage) {
    const Row* r = find(stage, perStage);
    return r ? r->bird : 0;
}

int Ch3_BirdTable::spotFor(int stage, int perStage) {
    const Row* r = find(stage, perStage);
    return r ? r->spot : 0;
}

float Ch3_BirdTable::speedFor(int birdNum) {
    return birdNum >= 0 && birdNum < static_cast<int>(kSpeeds.size()) ? kSpeeds[static_cast<std::size_t>(birdNum)] : 0;
}

}  // namespace game
