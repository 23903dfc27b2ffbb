// Finds, reads and keeps animation clips and controllers by name. Files are read the first
// time a name is asked for and checked in full then; the result is kept until clear().
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AnimationClip;
class AnimatorController;

class AnimationAssets {
public:
    /// The clip NAME (NAME.clip.json in the assets' anim/ folder or an added folder).
    /// Throws AnimationAssetError when it is missing or broken.
    static std::shared_ptr<const AnimationClip> clip(const std::string& name);
    /// The controller NAME (NAME.controller.json). Throws AnimationAssetError.
    static std::shared_ptr<const AnimatorController> controller(const std::string& name);

    /// Names of every clip / controller file in the searched folders.
    static std::vector<std::string> clipNames();
    static std::vector<std::string> controllerNames();

    /// Another folder to search after the assets' anim/ folder (tests).
    static void addSearchFolder(const std::string& folder);
    /// Forgets every read asset (a new engine, or files changed on disk).
    static void clear();
};

}  // namespace eng
