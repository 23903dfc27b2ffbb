// What the audio layer needs to know of a sound file without decoding it: its length.
// WAV (PCM or float) and Ogg Vorbis files are read from their headers.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

struct AudioFileInfo {
    double seconds = 0;
    int sampleRate = 0;
    int channels = 0;

    /// Reads the header of a .wav or .ogg file; throws std::runtime_error saying what is
    /// wrong with it.
    static AudioFileInfo read(const std::string& path);
};

}  // namespace eng
