/*
 * Turns a held button into a progress value from 0 to 1, measured in real frame time, and opens
 * the panel when it is full. frameTick does the counting, and ShortPress answers a click. Both
 * read opened_, which marks a press that has already opened the panel: it stops the ring from
 * filling again until the button is released.
 */
#include "game/flow/SettingsHoldButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/flow/SoundSettingsPanel.h"

namespace game {

namespace {
// The ring runs back four times as fast as it fills.
constexpr float kRunBack = 4.0f;
}  // namespace

void SettingsHoldButton::frameTick() {
    const float dt = engine().clock().realFrameTime();
    const bool held = button && button->isHeld() && !opened_;
    // With holdSeconds at 2, a frame of 0.02 s adds 0.01, while a release takes off 0.04, so a
    // full ring empties in half a second. The floor of 0.1 prevents a division by zero.
    if (held)
        progress = std::min(1.0f, progress + dt / std::max(0.1f, holdSeconds));
    else
        progress = std::max(0.0f, progress - kRunBack * dt / std::max(0.1f, holdSeconds));
    if (button && !button->isHeld()) opened_ = false;
    if (ring) ring->setFillAmount(progress);
    if (held && progress >= 1.0f) {
        opened_ = true;
        progress = 0;
        if (ring) ring->setFillAmount(0);
        if (panel) panel->Open();
    }
}

void SettingsHoldButton::ShortPress() {
    if (opened_) return;
    if (GameManager::instance) GameManager::instance->NotNow();
}

void SettingsHoldButton::describe() {
    eng::ComponentRegistry::instance()
        .component<SettingsHoldButton>("SettingsHoldButton")
        .field("holdSeconds", &SettingsHoldButton::holdSeconds)
        .field("button", &SettingsHoldButton::button)
        .field("ring", &SettingsHoldButton::ring)
        .field("panel", &SettingsHoldButton::panel)
        .field("progress", &SettingsHoldButton::progress)
        .method("ShortPress", &SettingsHoldButton::ShortPress);
}

}  // namespace game
