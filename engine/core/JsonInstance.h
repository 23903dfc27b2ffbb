// For builds with precompiled headers: the members of nlohmann::json are compiled once, in
// JsonInstance.cpp, instead of again in every file that uses them. Only the precompiled header
// includes this; code includes <nlohmann/json.hpp> as usual.
#pragma once

#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
