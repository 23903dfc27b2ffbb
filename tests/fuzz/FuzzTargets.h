// What the fuzzers try: the settings store's reader, the script parser and the scene-file
// reader, each given one input as a file of its kind. Each returns "" when every promise
// held (no exception, a clear message, nothing lost), else what broke. The libFuzzer entries
// (tests/fuzz/libfuzzer/) stop on a non-empty answer; the corpus replay test fails on it.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace fuzz {

/// The store's file: a good one reads back the same after the store's own write; a bad one
/// is set aside whole, never lost.
std::string storeReader(std::string_view input);
/// A script: accepted, or refused with "FILE:LINE: what" in a short, valid UTF-8 line.
std::string scriptParser(eng::Engine& engine, std::string_view input);
/// A scene file: built, or a scene-file error that names the file.
std::string sceneReader(eng::Engine& engine, std::string_view input);

}  // namespace fuzz
