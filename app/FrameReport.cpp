/*
 * Collects one time per frame and condenses the times into a line of percentiles, extremes and
 * mean drawn area; the times stay in the order they were added, so an index is also a frame
 * number.
 */
#include "app/FrameReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameReport::add(double ms, double framesDrawn) {
    ms_.push_back(ms);
    // Frames that drew nothing stay out of the mean area but still count in the times.
    if (framesDrawn > 0) {
        drawnSum_ += framesDrawn;
        ++drawnFrames_;
    }
}

double FrameReport::percentile(double p) const {
    if (ms_.empty()) return 0;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, turned into an index: with 4 times and p = 0.5, ceil(2) - 1 = 1, the second
    // smallest. The clamp below keeps p = 0, which gives -1, at index 0.
    const double rank = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size())) - 1;
    return sorted[static_cast<size_t>(std::clamp(rank, 0.0, static_cast<double>(sorted.size() - 1)))];
}

double FrameReport::longest() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }

double FrameReport::meanFramesDrawn() const { return drawnFrames_ ? drawnSum_ / static_cast<double>(drawnFrames_) : 0; }

std::string FrameReport::summary() const {
    if (ms_.empty()) return "no frames";
    const size_t at = static_cast<size_t>(std::max_element(ms_.begin(), ms_.end()) - ms_.begin());
    char line[320];
    std::snprintf(line, sizeof line,
                  "%zu frames, ms: median %.2f, p90 %.2f, p99 %.2f, p99.9 %.2f, longest %.1f (frame %zu), first %.1f",
                  ms_.size(), percentile(0.5), percentile(0.9), percentile(0.99), percentile(0.999), longest(), at,
                  ms_.front());
    std::string out = line;
    if (firstShown_ >= 0) {
        std::snprintf(line, sizeof line, ", first shown after %.3f s", firstShown_);
        out += line;
    }
    std::snprintf(line, sizeof line, ", drawn %.2f frames per frame", meanFramesDrawn());
    return out + line;
}

}  // namespace app
