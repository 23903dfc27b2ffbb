// Text nested `levels` deep, for the tests of nesting limits: open × levels, inner,
// close × levels.
#pragma once

#include <string>

namespace test {

inline std::string nested(const std::string& open, int levels, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

}  // namespace test
