/*
 * Describes the Text component to the registry: names for its two enumerations, the colour and
 * touch fields shared by graphics, its own fields, and a check on the font size. No layout happens
 * here; the fields are only bound to members.
 */
#include "engine/ui/Text.h"

namespace eng {

void Text::registerType() {
    auto& registry = ComponentRegistry::instance();
    registry.enumeration<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                    {"UpperCenter", TextAnchor::UpperCenter},
                                                    {"UpperRight", TextAnchor::UpperRight},
                                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                                    {"MiddleRight", TextAnchor::MiddleRight},
                                                    {"LowerLeft", TextAnchor::LowerLeft},
                                                    {"LowerCenter", TextAnchor::LowerCenter},
                                                    {"LowerRight", TextAnchor::LowerRight}});
    registry.enumeration<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});
    // Kept in a named variable because bindGraphicFields takes the builder by non-const reference,
    // which a temporary could not bind to; the reference it returns lets the chain go on with
    // Text's own fields.
    auto b = registry.component<Text>("Text");
    bindGraphicFields(b)
        .field("text", &Text::text_)
        .field("fullText", &Text::fullText_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("wrap", &Text::wrap_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("fontStyle", &Text::fontStyle_)
        .validate([](const Text& t) {
            // Size 0 is accepted; only a negative one gets the message.
            return t.fontSize_ >= 0 ? std::string() : std::string("fontSize must not be negative");
        });
}

}  // namespace eng
