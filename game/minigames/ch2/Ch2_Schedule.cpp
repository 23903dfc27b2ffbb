/*
 * Turns a whole second of the timer into the creatures to place: an even second is halved to pick
 * a row, and the caller gets a view into the constant table, not a copy.
 */
#include "game/minigames/ch2/Ch2_Schedule.h"

#include <array>

namespace game {
namespace {

using P = Ch2_Schedule::Placement;

// Entries for the even seconds 0, 2, ..., 28; each row lists mole → hole.
constexpr std::array<P, 3> kRows[15] = {
    {{{0, 3}, {0, 4}}},          // 0
    {{{0, 1}, {1, 5}, {2, 7}}},  // 2
    {{{1, 6}, {1, 7}}},          // 4
    {{{0, 2}, {0, 5}}},          // 6
    {{{0, 1}, {2, 4}, {1, 6}}},  // 8
    {{{3, 2}, {1, 4}}},          // 10: the turtle
    {{{0, 3}, {1, 6}}},          // 12
    {{{1, 1}, {0, 5}, {2, 7}}},  // 14
    {{{2, 4}, {1, 3}}},          // 16
    {{{1, 2}, {2, 3}}},          // 18
    {{{1, 4}, {1, 7}}},          // 20
    {{{0, 3}, {0, 4}}},          // 22
    {{{2, 2}, {2, 5}, {0, 7}}},  // 24
    {{{1, 1}, {0, 6}}},          // 26
    {{{0, 1}, {1, 3}, {1, 7}}},  // 28
};
// Rows with two creatures leave a third entry of zeros, which these counts keep out of the result:
// `at(10)` reads row 5 and returns two entries, {3, 2} and {1, 4}.
constexpr int kCounts[15] = {2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 2, 2, 3, 2, 3};

}  // namespace

std::span<const Ch2_Schedule::Placement> Ch2_Schedule::at(int second) {
    if (second < 0 || second >= 30 || second % 2 != 0) return {};
    const int row = second / 2;
    return {kRows[row].data(), static_cast<size_t>(kCounts[row])};
}

}  // namespace game
