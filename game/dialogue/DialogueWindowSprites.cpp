#include "game/dialogue/DialogueWindowSprites.h"

namespace game {

namespace {
// Length in bytes of the last UTF-8 character of `s` (0 for an empty string). Bubble names
// end in a digit, but a speaker stem is Korean: never cut a syllable in half.
size_t lastCharacterLength(const std::string& s) {
    size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return s.size() - i;
}
}  // namespace

void DialogueWindowSprites::SetName() {
    const eng::SpriteRef& first = dwSprites[0];
    if (!first) {
        name.clear();
        return;
    }
    name = first->name.substr(0, first->name.size() - lastCharacterLength(first->name));
}

}  // namespace game
