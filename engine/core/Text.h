// Text from outside the game (files, scripts, the command line) shown in messages: checked
// for UTF-8 and cut to a short prefix, so a bad or huge token cannot break a JSON writer
// or flood the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isValidUtf8(std::string_view s);

/// `s` with every byte that is not part of a well-formed UTF-8 sequence replaced by '?'.
std::string validUtf8(std::string_view s);

/// `s` made valid UTF-8 and, when longer than `maxBytes`, cut at a character boundary and
/// followed by "... (N bytes)".
std::string shortText(std::string_view s, std::size_t maxBytes = 120);

/// shortText(s) in double quotes, for messages that name a token.
std::string quotedText(std::string_view s);

}  // namespace eng
