/*
 * Works out a sound's length, sample rate and channel count from the file's raw bytes, without
 * decoding any audio. read() picks the parser by the extension, loads the whole file into memory
 * and hands the bytes over. The parsers check the signature themselves, so an Ogg file named .wav
 * is refused. The problems they detect are thrown as std::runtime_error with the path in front.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace eng {
namespace {

// Put together byte by byte, so the result depends neither on the host's byte order nor on
// alignment: 44 AC 00 00 gives 44100.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
uint64_t le64(const unsigned char* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

std::vector<unsigned char> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

AudioFileInfo readWav(const std::vector<unsigned char>& b, const std::string& path) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + ": not a RIFF/WAVE file");
    AudioFileInfo info;
    unsigned blockAlign = 0;
    uint64_t dataBytes = 0;
    bool haveData = false;
    // Each chunk is a 4-byte id, a 4-byte size and a body; the condition makes sure the 8 bytes of
    // id and size can be read.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(b.data() + at + 4);
        const unsigned char* body = b.data() + at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            info.channels = le16(body + 2);
            info.sampleRate = static_cast<int>(le32(body + 4));
            blockAlign = le16(body + 12);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // A file cut short still plays what it holds.
            dataBytes = std::min<uint64_t>(size, b.size() - (at + 8));
            haveData = true;
        }
        // Bodies are padded to an even length and the size leaves the pad byte out: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Checked after the walk, so the order of the chunks does not matter. A missing or too short
    // "fmt " chunk leaves these at zero, and blockAlign and sampleRate are divisors below.
    if (info.sampleRate <= 0 || blockAlign == 0 || info.channels <= 0)
        throw std::runtime_error(path + ": the WAVE file has no usable \"fmt \" chunk");
    if (!haveData) throw std::runtime_error(path + ": the WAVE file has no \"data\" chunk");
    // The integer division drops an incomplete last block: 176402 bytes in blocks of 4 are 44100
    // blocks, which is 1 second at 44100 Hz.
    info.seconds = static_cast<double>(dataBytes / blockAlign) / info.sampleRate;
    return info;
}

AudioFileInfo readOgg(const std::vector<unsigned char>& b, const std::string& path) {
    if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) throw std::runtime_error(path + ": not an Ogg file");
    // Byte 26 counts the segments and the table has one byte for each, so with 1 segment the
    // packet starts at 28.
    const size_t packet = 27 + b[26];  // after the first page's segment table
    // The 16 bytes cover the packet type, "vorbis", the version, the channel count and the sample
    // rate, so the reads below stay inside the file.
    if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
        throw std::runtime_error(path + ": only Ogg Vorbis sound is supported");
    AudioFileInfo info;
    info.channels = b[packet + 11];
    info.sampleRate = static_cast<int>(le32(b.data() + packet + 12));
    if (info.sampleRate <= 0) throw std::runtime_error(path + ": the Vorbis header has no sample rate");
    // The last page's granule position is the number of samples in the stream.
    for (size_t at = b.size() - 27 + 1; at-- > 0;) {
        // The search runs backwards from the last place where a 27-byte page header fits, so the
        // first match is the one nearest the end and the 8 bytes read at offset 6 are in bounds.
        if (std::memcmp(b.data() + at, "OggS", 4) != 0) continue;
        info.seconds = static_cast<double>(le64(b.data() + at + 6)) / info.sampleRate;
        return info;
    }
    throw std::runtime_error(path + ": no Ogg page found");
}

std::string lowerExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

AudioFileInfo AudioFileInfo::read(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext != "wav" && ext != "ogg") throw std::runtime_error(path + ": sounds are .wav or .ogg files");
    const std::vector<unsigned char> bytes = slurp(path);
    return ext == "wav" ? readWav(bytes, path) : readOgg(bytes, path);
}

}  // namespace eng
