// The one copy of nlohmann::json's members that builds with precompiled headers link against
// (see JsonInstance.h).
#include "engine/core/JsonInstance.h"

template class nlohmann::basic_json<>;
