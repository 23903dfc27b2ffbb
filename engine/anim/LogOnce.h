// Remembers which problems were already written to the log, so that a broken curve or an
// unknown parameter name asked for every frame fills one line, not thousands.
#pragma once

#include <set>
#include <string>

namespace eng {

class LogOnce {
public:
    /// Logs `message` as an error the first time `key` is seen; true when it logged.
    bool error(const std::string& key, const std::string& message);
    bool warning(const std::string& key, const std::string& message);
    void forget() { seen_.clear(); }

private:
    std::set<std::string> seen_;
};

}  // namespace eng
