// The bird-and-fruit game's fixed order: which bird comes next and where the child stands
// for it, by stage and catches so far, and how fast each bird flies.
#pragma once

namespace game {

class Ch3_BirdTable {
public:
    /// The bird template (index into the manager's birdList): 0 egret, 1 cuckoo, 2 swallow.
    static int birdFor(int stage, int perStage);
    /// The child's spot (index into the bird's movePoints).
    static int spotFor(int stage, int perStage);
    /// Flight speed in units per second of bird template `birdNum`.
    static float speedFor(int birdNum);
};

}  // namespace game
