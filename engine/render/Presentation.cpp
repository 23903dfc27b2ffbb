/*
 * Neither function does any work, and installing returns an empty string.
 */
#include "engine/render/Presentation.h"

namespace eng {
void registerPresentationComponents() {}
std::string installPresentation(Engine&, const PresentationOptions&) { return {}; }
}  // namespace eng
