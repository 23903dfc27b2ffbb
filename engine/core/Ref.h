// Weak references to scene objects and components that know when their target is gone.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

/// Thrown when game code uses a reference whose object no longer exists (or never
/// was set in the scene). The engine catches it around every hook and sequence step,
/// logs it with the component's name, and carries on with the next one.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A weak handle to a scene object or a component. Empty when unset or when its target
/// was destroyed; `->` on an empty handle throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.weak()) {}

    T* get() const { return ptr_.lock().get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw MissingReference("a reference used by the game is empty or its object was destroyed");
        return *p;
    }
    std::weak_ptr<T> ptr_;
};

}  // namespace eng
