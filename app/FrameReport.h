// Frame times and drawn area collected over a run, and the one-line report of them that
// `--bench` and `--frame-times` print.
#pragma once

#include <string>
#include <vector>

namespace app {

class FrameReport {
public:
    /// One frame: how long it took (ms) and how much it drew (in whole frames of
    /// 1920 x 1080; 0 when nothing was drawn).
    void add(double ms, double framesDrawn);
    /// When the first frame had been shown, in seconds after the program started.
    void setFirstFrameShown(double seconds) { firstShown_ = seconds; }
    size_t frames() const { return ms_.size(); }
    /// The value below which `p` (0..1) of the frame times lie.
    double percentile(double p) const;
    double longest() const;
    /// The mean area drawn over the frames that drew anything.
    double meanFramesDrawn() const;
    /// "frames N, ms: median .., p99 .., p99.9 .., longest .. (frame K), first .., shown after .. s, drawn .. frames".
    std::string summary() const;

private:
    std::vector<double> ms_;
    double drawnSum_ = 0;
    size_t drawnFrames_ = 0;
    double firstShown_ = -1;
};

}  // namespace app
