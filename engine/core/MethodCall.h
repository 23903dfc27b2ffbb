// A call of a component's bound operation, named in a scene file — what a button press
// or an animation event does:
//   {"object": "Canvas/Menu", "component": "MainStartCtrl", "method": "StartBtn"}
//   {"object": "Story0_Mgr", "component": "Story0_ObjectManager", "method": "playBirdSound", "argument": false}
// Without "object" the call goes to the first live component of that type in the open
// scene at the moment of the press — for buttons that survive scene changes and call a
// component that each scene brings anew:
//   {"component": "ConfirmWindowManager", "method": "UI_ArrowBtn"}
#pragma once

#include "engine/core/Registry.h"

namespace eng {

struct MethodCall {
    Ref<Component> target;
    std::string findType;  ///< set when the target is looked up at call time
    const MethodBinding* method = nullptr;
    json argument;
    /// Calls it; logs and does nothing when the target is gone.
    void invoke() const;
};

template <>
struct FieldTraits<MethodCall> {
    static void read(const json& j, MethodCall& v, LoadContext& ctx);
    static json write(const MethodCall& v);
    static void remap(MethodCall& v, const RemapTable& t);
};

}  // namespace eng
