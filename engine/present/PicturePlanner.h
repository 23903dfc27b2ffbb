// Which pictures a scene will draw and at what size, read from its objects before they are
// shown: every sprite, scrolling texture and UI image, active or not (a panel switched on
// later is drawn at the size its place gives it). The render module prepares them while
// the loader's cover is up and keeps only their textures on a scene change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SceneObject;

struct PlannedPicture {
    const Sprite* sprite = nullptr;
    float drawnPixels = 0;  ///< the larger side on screen, as TextureCache::texture takes it
    bool shown = false;     ///< its object and component are on: drawn from the first frame
};

class PicturePlanner {
public:
    /// The pictures under `roots` (whole trees, active or not). World pictures are sized
    /// through a camera of `orthographicSize` (the "Main Camera" among the roots wins).
    static std::vector<PlannedPicture> plan(const std::vector<SceneObject*>& roots, float orthographicSize);
    /// The picture files named anywhere under `roots`: by the drawing components and by any
    /// component field holding sprites (the pictures a component swaps in later).
    static std::vector<std::string> filesNamed(const std::vector<SceneObject*>& roots);
};

}  // namespace eng
