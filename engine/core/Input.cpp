/*
 * Queues what is fed between frames and replays it in order when the frame begins, which yields
 * the held state, the one-frame flags and the single touch. Feeding changes nothing the game can
 * read until beginFrame runs, so it must run once per frame, before the game looks.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::press(Vec2 p) { queue_.push_back({Event::Press, p, {}}); }
void Input::move(Vec2 p) { queue_.push_back({Event::Move, p, {}}); }
void Input::release() { queue_.push_back({Event::Release, {}, {}}); }
void Input::keyPress(const std::string& key) { queue_.push_back({Event::KeyDown, {}, key}); }
void Input::keyRelease(const std::string& key) { queue_.push_back({Event::KeyUp, {}, key}); }

// The last pointer position and the installed widget test survive a reset.
void Input::reset() {
    queue_.clear();
    touches_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysReleasePending_.clear();
    held_ = pressedThisFrame_ = releasedThisFrame_ = releasePending_ = movedThisFrame_ = false;
}

void Input::beginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = movedThisFrame_ = false;
    keysDown_.clear();
    // These keys went down and up within the last frame and stayed held for it; they are dropped
    // before the new events so that a fresh press counts as new.
    for (auto& k : keysReleasePending_) keysHeld_.erase(k);
    keysReleasePending_.clear();

    // A release that arrived in the same frame as its press is carried to the next frame,
    // so every press is seen once as "began" and once as "ended".
    if (releasePending_) {
        releasePending_ = false;
        if (held_) {
            held_ = false;
            releasedThisFrame_ = true;
        }
    }
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Press:
                // Compared before pointer_ is overwritten, so a press at a new place also counts
                // as movement.
                if (!(e.p == pointer_)) movedThisFrame_ = true;
                pointer_ = e.p;
                if (!held_) {
                    held_ = true;
                    pressedThisFrame_ = true;
                }
                break;
            case Event::Move:
                if (!(e.p == pointer_)) movedThisFrame_ = true;
                pointer_ = e.p;
                break;
            case Event::Release:
                // With press and release both queued for frame 5, frame 5 reports Began and frame
                // 6 reports Ended.
                if (pressedThisFrame_)
                    releasePending_ = true;
                else if (held_) {
                    held_ = false;
                    releasedThisFrame_ = true;
                }
                break;
            case Event::KeyDown:
                // A repeated key-down for a key still held does not count as a new press.
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                break;
            case Event::KeyUp:
                if (keysDown_.count(e.key))
                    keysReleasePending_.insert(e.key);
                else
                    keysHeld_.erase(e.key);
                break;
        }
    }
    queue_.clear();

    touches_.clear();
    // On the release frame held_ is already false, yet the touch must still be listed so that
    // Ended can be seen.
    if (held_ || releasedThisFrame_) {
        Touch t;
        t.fingerId = 0;
        t.position = pointer_;
        t.phase = pressedThisFrame_    ? TouchPhase::Began
                  : releasedThisFrame_ ? TouchPhase::Ended
                  : movedThisFrame_    ? TouchPhase::Moved
                                       : TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

}  // namespace eng
