// Entry points of the animation and audio layers, called by the presentation layer (or by
// tests): the component types for scene files, and the modules that run in the frame.
#pragma once

#include <string>

#include "engine/present/Presentation.h"

namespace eng {

class Engine;

/// Registers "Animator", "Animation" and "AudioSource" and the script command
/// "expect-sound". Safe to call more than once.
void registerAnimationAndAudio();

/// Adds the animation module and the audio module (with a sound device unless headless) to
/// the engine, once. Returns "" (a missing sound device is only logged: the game plays on).
std::string installAnimationAndAudio(Engine& engine, const PresentationOptions& options);

}  // namespace eng
