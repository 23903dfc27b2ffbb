// Calls component hooks for the engine, catching and logging what a hook throws so that
// one broken component cannot stop the frame.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Component.h"

namespace eng {

// Gives the engine one guarded way into a component's hooks. The inline wrappers hand call a
// readable label and a lambda, and call runs the lambda inside its try block, so a failure ends at
// report and control returns normally to whoever asked for the hook. That caller is not told that
// the hook failed.
class HookCaller {
public:
    // A hook that throws is left at that point: what it changed before stays changed and its
    // remaining lines do not run.
    template <class F>
    static void call(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            report(c, hook, e.what());
        } catch (...) {
            report(c, hook, "unknown error");
        }
    }
    static void onCreate(Component& c) {
        call(c, "on creation", [&] { c.onCreate(); });
    }
    static void onEnable(Component& c) {
        call(c, "on enable", [&] { c.onEnable(); });
    }
    static void onDisable(Component& c) {
        call(c, "on disable", [&] { c.onDisable(); });
    }
    static void beforeFirstFrame(Component& c) {
        call(c, "before the first frame", [&] { c.beforeFirstFrame(); });
    }
    static void frameTick(Component& c) {
        call(c, "frame tick", [&] { c.frameTick(); });
    }
    static void lateTick(Component& c) {
        call(c, "late tick", [&] { c.lateTick(); });
    }
    static void physicsTick(Component& c) {
        call(c, "physics tick", [&] { c.physicsTick(); });
    }
    static void onObjectTouch(Component& c) {
        call(c, "object touch", [&] { c.onObjectTouch(); });
    }
    static void onDestroy(Component& c) {
        call(c, "on destroy", [&] { c.onDestroy(); });
    }
    enum class ContactPhase { Enter, Stay, Exit };
    static void contact(Component& c, bool trigger, ContactPhase phase, const Collision& col);

    // A reference, so the caller can both test and set the flag; the beforeFirstFrame wrapper does
    // not set it itself.
    static bool& started(Component& c) { return c.started_; }

private:
    static void report(Component& c, const char* hook, const char* what);
};

}  // namespace eng
