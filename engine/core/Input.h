// Touches, mouse and keys for one frame. The mouse's left button is also touch 0 and a
// touch is also mouse button 0, so the game plays the same with a finger or a mouse.
// Screen points are in the 1920 x 1080 logical frame, origin top left, y down.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// Input state of the current frame. Platforms and scripts feed events between frames;
/// `beginFrame` turns them into this frame's state.
class Input {
public:
    // ---- what the game reads ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    /// Mouse button 0 (= touch 0) is held.
    bool mouseButton(int button = 0) const { return button == 0 && held_; }
    /// Mouse button 0 went down in this frame.
    bool mouseButtonDown(int button = 0) const { return button == 0 && pressedThisFrame_; }
    /// Mouse button 0 went up in this frame.
    bool mouseButtonUp(int button = 0) const { return button == 0 && releasedThisFrame_; }
    Vec2 pointerPosition() const { return pointer_; }
    /// Any key or mouse button is held.
    bool anyKey() const { return held_ || !keysHeld_.empty(); }
    bool keyHeld(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    /// A key, the mouse button or a touch went down in this frame.
    bool anyKeyDown() const { return pressedThisFrame_ || !keysDown_.empty(); }
    /// The pointer (touch 0) is over a UI widget that catches touches.
    bool isPointerOverWidget() const { return overWidget_ && overWidget_(pointer_); }
    /// The point is over a UI widget that catches touches.
    bool isOverWidget(Vec2 screenPoint) const { return overWidget_ && overWidget_(screenPoint); }

    // ---- feeding, between frames ----
    void press(Vec2 p);
    void move(Vec2 p);
    void release();
    void keyPress(const std::string& key);
    void keyRelease(const std::string& key);
    /// Turns the events fed since the last frame into this frame's state (frame step 1).
    void beginFrame();
    /// Installed by the UI layer: whether a screen point is over a widget catching touches.
    /// Drops what was fed since the last frame (touches made while the game was away).
    void discardPending() { queue_.clear(); }
    /// A finger that was down when the game went away is lifted when it comes back (its
    /// real release was not seen), so no button stays held.
    void liftHeldTouch() {
        if (held_) release();
    }
    void setWidgetHitTest(std::function<bool(Vec2)> test) { overWidget_ = std::move(test); }
    void reset();

    /// One thing fed between frames, as the next frame will take it.
    struct Event {
        enum Kind { Press, Move, Release, KeyDown, KeyUp } kind;
        Vec2 p;
        std::string key;
    };
    /// What was fed since the last frame, in order (a recorder reads it before the frame).
    const std::vector<Event>& pending() const { return queue_; }

private:
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::set<std::string> keysHeld_, keysDown_, keysReleasePending_;
    Vec2 pointer_{};
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool releasePending_ = false;
    bool movedThisFrame_ = false;
    std::function<bool(Vec2)> overWidget_;
};

}  // namespace eng
