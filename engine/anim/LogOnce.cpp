/*
 * Both methods log a message only when its key is new, and they share one set of keys, so an error
 * also mutes a later warning under the same key.
 */
#include "engine/anim/LogOnce.h"

#include "engine/core/Log.h"

namespace eng {

bool LogOnce::error(const std::string& key, const std::string& message) {
    if (!seen_.insert(key).second) return false;
    Log::error(message);
    return true;
}

bool LogOnce::warning(const std::string& key, const std::string& message) {
    if (!seen_.insert(key).second) return false;
    Log::warning(message);
    return true;
}

}  // namespace eng
