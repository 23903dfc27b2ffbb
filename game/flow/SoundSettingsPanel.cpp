/*
 * Keeps no levels of its own: the level and mute presses change the shared SoundSettings, and
 * Refresh then redraws both rows and the on/off button from it. The plus and minus handlers all go
 * through step, which turns a direction into a new level or refuses it. Without a settings
 * instance these presses do nothing, not even click.
 */
#include "game/flow/SoundSettingsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/SoundSettings.h"
#include "game/flow/ConfirmWindowManager.h"

namespace game {

namespace {
void showLevel(const std::vector<eng::Ref<eng::Image>>& bars, int percent, bool muted, const eng::SpriteRef& on,
               const eng::SpriteRef& off) {
    // Integer division, so only a whole step lights a bar: with a step of 20, a level of 60 lights
    // bars 0 to 2.
    const int lit = percent / SoundSettings::kStep;
    for (size_t i = 0; i < bars.size(); ++i) {
        // An unassigned bar is passed over but keeps its place in the row, so the bars after it
        // still light at their own levels.
        if (!bars[i]) continue;
        bars[i]->setSprite(static_cast<int>(i) < lit ? on : off);
        // With the sound off the levels stay as they were, only paler.
        bars[i]->setColor({1, 1, 1, muted ? 0.45f : 1.0f});
    }
}
}  // namespace

void SoundSettingsPanel::Open() {
    object().setActive(true);
    ConfirmWindowManager::playButtonClick();
    eng::Log::info("sound settings opened");
}

void SoundSettingsPanel::Close() {
    ConfirmWindowManager::playButtonClick();
    object().setActive(false);
}

void SoundSettingsPanel::Refresh() {
    SoundSettings* s = SoundSettings::instance.get();
    if (!s) return;
    showLevel(musicBars, s->musicVolume, s->muted, barOn, barOff);
    showLevel(effectsBars, s->effectsVolume, s->muted, barOn, barOff);
    if (soundButton) soundButton->setSprite(s->muted ? soundOff : soundOn);
}

// The direction is -1 or 1 and is scaled by kStep here, so the four handlers need not know the
// step size.
void SoundSettingsPanel::step(bool music, int by) {
    SoundSettings* s = SoundSettings::instance.get();
    if (!s) return;
    const int now = music ? s->musicVolume : s->effectsVolume;
    const int next = now + by * SoundSettings::kStep;
    // A move past the end is refused, not clamped: with a step of 20, minus at 0 gives -20 and the
    // level stays. A level of 90 would refuse plus as well, since 110 is over 100.
    if (next < 0 || next > 100) {
        NotNow();
        return;
    }
    if (music)
        s->SetMusicVolume(next);
    else
        s->SetEffectsVolume(next);
    // Refresh reads the stored level, so the setter has to run first or the bars would show the
    // old one.
    Refresh();
    ConfirmWindowManager::playButtonClick();  // heard at the new effects level
}

void SoundSettingsPanel::MusicDown() { step(true, -1); }
void SoundSettingsPanel::MusicUp() { step(true, 1); }
void SoundSettingsPanel::EffectsDown() { step(false, -1); }
void SoundSettingsPanel::EffectsUp() { step(false, 1); }

void SoundSettingsPanel::ToggleSound() {
    SoundSettings* s = SoundSettings::instance.get();
    if (!s) return;
    s->SetMuted(!s->muted);
    Refresh();
    // Played after the switch, so the click goes out under the new mute state.
    ConfirmWindowManager::playButtonClick();
}

void SoundSettingsPanel::NotNow() {
    if (GameManager::instance) GameManager::instance->NotNow();
}

void SoundSettingsPanel::describe() {
    eng::ComponentRegistry::instance()
        .component<SoundSettingsPanel>("SoundSettingsPanel")
        .field("musicBars", &SoundSettingsPanel::musicBars)
        .field("effectsBars", &SoundSettingsPanel::effectsBars)
        .field("barOn", &SoundSettingsPanel::barOn)
        .field("barOff", &SoundSettingsPanel::barOff)
        .field("soundButton", &SoundSettingsPanel::soundButton)
        .field("soundOn", &SoundSettingsPanel::soundOn)
        .field("soundOff", &SoundSettingsPanel::soundOff)
        .method("Open", &SoundSettingsPanel::Open)
        .method("Close", &SoundSettingsPanel::Close)
        .method("MusicDown", &SoundSettingsPanel::MusicDown)
        .method("MusicUp", &SoundSettingsPanel::MusicUp)
        .method("EffectsDown", &SoundSettingsPanel::EffectsDown)
        .method("EffectsUp", &SoundSettingsPanel::EffectsUp)
        .method("ToggleSound", &SoundSettingsPanel::ToggleSound)
        .method("NotNow", &SoundSettingsPanel::NotNow);
}

}  // namespace game
