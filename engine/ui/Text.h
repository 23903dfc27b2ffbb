// A text widget: Korean and Latin text in the game's font, wrapped and aligned in its box.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

/// Component "Text". `fontSize` is in the widget's own units (pixels at scale 1), so a
/// text under a parent scaled 0.01 needs a size 100 times larger. The text is drawn at
/// the pixel size it finally has on screen.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    /// The whole text that `text` is being typed towards ("" for none). While `text` begins
    /// it, the layout is that of the whole, so typed characters stand where they end up.
    const std::string& fullText() const { return fullText_; }
    void setFullText(std::string t) { fullText_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }

    static void registerType();

private:
    std::string text_;
    std::string fullText_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace eng
