// Reading sound lengths from WAV and Ogg headers, and what broken files say.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "support/TestEngine.h"

namespace {

// Checks how the length, sample rate and channel count of a sound are read from its file, and what
// is said when that fails. WAV lengths come from fixture files, while the Ogg files are built byte
// by byte from small pages and written to a temporary folder. The broken files go through the same
// reader, and each error must give the reason and the path.
std::string fixture(const char* name) { return std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/" + name; }

// Appends the lowest byte first, the order that WAV and Ogg headers use: 22050 is 0x5622 and
// becomes 22 56 00 00.
void put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::string write(const std::string& dir, const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = dir + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// An Ogg page: header, one segment holding `body`.
std::vector<unsigned char> oggPage(uint64_t granule, const std::vector<unsigned char>& body) {
    std::vector<unsigned char> p = {'O', 'g', 'g', 'S', 0, 0};
    // The granule position is a 64-bit field, written as its low half and then its high half.
    put32(p, static_cast<uint32_t>(granule));
    put32(p, static_cast<uint32_t>(granule >> 32));
    for (int i = 0; i < 12; ++i) p.push_back(0);  // serial, sequence, checksum
    p.push_back(1);                               // one segment
    // The length has to fit one byte, and in Ogg a 255 would mean that the packet goes on in
    // another segment, so bodies must stay below 255 bytes.
    p.push_back(static_cast<unsigned char>(body.size()));
    p.insert(p.end(), body.begin(), body.end());
    return p;
}

TEST(AudioFileInfo, WavLengthsComeFromTheDataChunk) {
    EXPECT_NEAR(eng::AudioFileInfo::read(fixture("test_beep.wav")).seconds, 0.25, 1e-6);
    const eng::AudioFileInfo hum = eng::AudioFileInfo::read(fixture("test_hum.wav"));
    EXPECT_NEAR(hum.seconds, 1.0, 1e-6);
    EXPECT_EQ(hum.sampleRate, 8000);
    EXPECT_EQ(hum.channels, 1);
}

TEST(AudioFileInfo, OggVorbisLengthsComeFromTheLastGranule) {
    const std::string dir = test::freshTempDir("ogg");
    // The start of a Vorbis identification header: packet type 1, the name, a four-byte version
    // and then the channel count, 2. The sample rate follows.
    std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    put32(id, 22050);
    for (int i = 0; i < 13; ++i) id.push_back(0);
    std::vector<unsigned char> file = oggPage(0, id);
    const auto middle = oggPage(22050, {0, 0, 0});
    // 22050 * 3 / 2 is 33075 samples, which at 22050 a second makes 1.5 s. Stopping at the middle
    // page would give 1.0 s instead.
    const auto last = oggPage(22050 * 3 / 2, {0, 0, 0});
    file.insert(file.end(), middle.begin(), middle.end());
    file.insert(file.end(), last.begin(), last.end());
    const eng::AudioFileInfo info = eng::AudioFileInfo::read(write(dir, "tune.ogg", file));
    EXPECT_NEAR(info.seconds, 1.5, 1e-9);
    EXPECT_EQ(info.channels, 2);
    std::filesystem::remove_all(dir);
}

TEST(AudioFileInfo, BrokenFilesSayWhatIsWrong) {
    const std::string dir = test::freshTempDir("badsound");
    // A valid RIFF/WAVE start whose size, 4, covers just the word WAVE, so no chunk follows.
    std::vector<unsigned char> noData = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // A proper Ogg page with another codec inside, so the refusal has to come from the packet and
    // not from the container.
    std::vector<unsigned char> opus = oggPage(0, {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0, 0, 0, 0});
    // The files are written while this table is built. The last path is deliberately left without
    // a file.
    const std::pair<std::string, const char*> cases[] = {
        {write(dir, "empty.wav", {}), "not a RIFF/WAVE file"},
        {write(dir, "nodata.wav", noData), "no usable \"fmt \" chunk"},
        {write(dir, "text.ogg", {'h', 'e', 'l', 'l', 'o'}), "not an Ogg file"},
        {write(dir, "voice.ogg", opus), "only Ogg Vorbis"},
        {write(dir, "song.mp3", {1, 2, 3}), "sounds are .wav or .ogg files"},
        {dir + "/missing.wav", "cannot open the file"},
    };
    for (const auto& [path, message] : cases) {
        try {
            eng::AudioFileInfo::read(path);
            ADD_FAILURE() << path << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << "names the file";
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
