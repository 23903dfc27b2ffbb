// Sequences: routines that run over several frames, written as C++20 coroutines.
//
//     Sequence Fade(float step) {            // parameters by value: no captures, no refs
//         co_await waitSeconds(0.3f);         // game time: stands still at clock scale 0
//         while (alpha < 1) { alpha += step; co_await waitRealSeconds(0.0078f); }
//         co_await nextFrame();
//         co_await OtherSequence();           // runs another sequence to its end
//     }
//     startSequence(Fade(0.0156f), "Fade");
//
// Rules: starting runs the sequence at once up to its first wait. A wait for the next
// frame resumes in the next frame, never in the frame in which it began; a wait of N
// seconds counts from the frame in which it began. Waiting sequences resume in the order
// they were started. A sequence ends when its object is switched off or destroyed (not
// when only its component is disabled), when stopped by name, or with all sequences of
// its component; it never outlives its component.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Component;
class Clock;
using SequenceId = uint64_t;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds };

/// One started sequence as the scheduler keeps it.
struct SequenceEntry;

/// The coroutine type of a sequence.
class Sequence {
public:
    struct promise_type {
        SequenceEntry* entry = nullptr;
        std::coroutine_handle<> continuation;  // the sequence that awaits this one
        std::exception_ptr error;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    /// Awaiting a sequence inside another runs it to its end, then goes on.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

/// Awaitable wait of a sequence.
struct Wait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume in the next frame.
inline Wait nextFrame() { return {WaitKind::NextFrame, 0}; }
/// Resume after `s` seconds of game time (stands still while the clock scale is 0).
inline Wait waitSeconds(double s) { return {WaitKind::GameSeconds, s}; }
/// Resume after `s` seconds of real time (runs during pauses).
inline Wait waitRealSeconds(double s) { return {WaitKind::RealSeconds, s}; }

struct SequenceEntry {
    SequenceId id = 0;
    std::weak_ptr<Component> owner;
    Component* ownerRaw = nullptr;
    Clock* clock = nullptr;
    std::string name;
    Sequence::Handle top;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t waitFrame = 0;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

/// Keeps every running sequence, in start order, and resumes those whose wait is over.
class SequenceScheduler {
public:
    explicit SequenceScheduler(Clock& clock) : clock_(clock) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;

    SequenceId start(Component& owner, Sequence seq, std::string name);
    void stop(SequenceId id);
    void stopNamed(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    bool isRunning(const Component& owner, const std::string& name) const;
    /// Resumes every sequence whose wait is over (frame step 6).
    void resumeReady();
    /// Number of sequences alive.
    size_t count() const;
    /// Ends every sequence at once (engine shutdown).
    void clear();

    /// The entry being run right now (set while a sequence executes).
    static SequenceEntry* current();

private:
    void run(SequenceEntry& e);
    void cancel(SequenceEntry& e);
    void finishIfOver(SequenceEntry& e);
    void compact();

    Clock& clock_;
    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    SequenceId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
