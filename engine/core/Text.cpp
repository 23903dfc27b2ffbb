/*
 * Walks bytes as UTF-8 and makes them fit for messages. One private scanner decides how long the
 * sequence at a position is; the check, the repair and the cut all advance by its answer, so they
 * agree on where characters begin. Shortening picks its cut on the raw bytes and repairs the kept
 * prefix afterwards.
 */
#include "engine/core/Text.h"

namespace eng {

namespace {
// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b == 0xE0)
        n = 3, lo = 0xA0;
    else if (b == 0xED)
        n = 3, hi = 0x9F;  // no surrogates
    else if (b >= 0xE1 && b <= 0xEF)
        n = 3;
    else if (b == 0xF0)
        n = 4, lo = 0x90;
    else if (b == 0xF4)
        n = 4, hi = 0x8F;  // at most U+10FFFF
    else if (b >= 0xF1 && b <= 0xF3)
        n = 4;
    else
        return 0;
    // Must come before the reads below: with E2 82 as the last two bytes, n is 3 and byte(i + 2)
    // would lie past the end.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}
}  // namespace

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string shortText(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return validUtf8(s);
    std::size_t cut = 0;
    for (std::size_t i = 0; i < maxBytes;) {
        const std::size_t n = sequenceAt(s, i);
        const std::size_t step = n == 0 ? 1 : n;
        // With maxBytes 4, "abc" and a two-byte character stop here at 3 + 2 > 4, leaving cut at
        // 3.
        if (i + step > maxBytes) break;
        i += step;
        cut = i;
    }
    return validUtf8(s.substr(0, cut)) + "... (" + std::to_string(s.size()) + " bytes)";
}

std::string quotedText(std::string_view s) { return "\"" + shortText(s) + "\""; }

}  // namespace eng
