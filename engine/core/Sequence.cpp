/*
 * Runs coroutines across frames, each tracked by an entry that owns its outermost coroutine frame.
 * Starting one runs it immediately until a Wait stores the suspended coroutine and its deadline in
 * the entry; resumeReady later compares that with the clock and resumes it. Nested sequences share
 * the entry and pass control back to their parent when they end. Finished or cancelled entries
 * lose their frame first and leave the list later, when no sequence is executing.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {
SequenceEntry* gCurrent = nullptr;

void logSequenceError(const SequenceEntry& e, std::exception_ptr err) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    // The raw pointer is used only while the weak one shows the component still exists.
    std::string who = e.ownerRaw && !e.owner.expired()
                          ? e.ownerRaw->typeName() + " on \"" + e.ownerRaw->object().name() + "\""
                          : std::string("a destroyed component");
    Log::error("sequence " + (e.name.empty() ? std::string("(unnamed)") : "\"" + e.name + "\"") + " of " + who +
               " stopped: " + what);
}
}  // namespace

// ---- Sequence ----

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // An awaited sequence hands control straight to its parent. The outermost one marks the entry
    // finished and returns the no-op handle, which brings control back to run().
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    // Sharing the parent's entry lets a Wait deep inside a nested sequence reach the scheduler's
    // record. Returning the handle starts the child, which was created suspended.
    h_.promise().continuation = parent;
    h_.promise().entry = parent.promise().entry;
    return h_;
}

void Sequence::await_resume() {
    // An error in a child surfaces at the parent's co_await; if nobody catches it, it climbs to
    // the outermost sequence and is logged there.
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void Wait::await_suspend(Sequence::Handle h) const {
    SequenceEntry* e = h.promise().entry;
    if (!e) return;
    // Resuming must continue here, in the innermost coroutine, not in the outermost one. A 0.3
    // second wait begun at game time 2.0 gets the deadline 2.3.
    e->leaf = h;
    e->wait = kind;
    e->waitFrame = e->clock->frameCount();
    if (kind == WaitKind::GameSeconds)
        e->until = e->clock->gameTime() + seconds;
    else if (kind == WaitKind::RealSeconds)
        e->until = e->clock->realTime() + seconds;
    else
        e->until = 0;
}

// ---- SequenceScheduler ----

SequenceScheduler::~SequenceScheduler() { clear(); }

SequenceEntry* SequenceScheduler::current() { return gCurrent; }

SequenceId SequenceScheduler::start(Component& owner, Sequence seq, std::string name) {
    if (!seq.valid()) return 0;
    auto e = std::make_unique<SequenceEntry>();
    e->id = nextId_++;
    e->owner = owner.weak_from_this();
    e->ownerRaw = &owner;
    e->clock = &clock_;
    e->name = std::move(name);
    // The entry takes over the coroutine frame, so the Sequence parameter no longer destroys it.
    e->top = seq.release();
    e->top.promise().entry = e.get();
    e->leaf = e->top;
    // Stays valid if the sequence starts others and the vector grows, because entries are held by
    // pointer.
    SequenceEntry& ref = *e;
    entries_.push_back(std::move(e));
    run(ref);
    return ref.id;
}

void SequenceScheduler::run(SequenceEntry& e) {
    // Runs can nest when one sequence starts another, so the previous entry is restored
    // afterwards.
    SequenceEntry* previous = gCurrent;
    gCurrent = &e;
    e.running = true;
    e.wait = WaitKind::None;
    ++depth_;
    e.leaf.resume();
    --depth_;
    e.running = false;
    gCurrent = previous;
    finishIfOver(e);
}

void SequenceScheduler::finishIfOver(SequenceEntry& e) {
    if (!e.top) return;
    if (e.finished && e.top.promise().error && !e.cancelled) logSequenceError(e, e.top.promise().error);
    if (e.finished || e.cancelled) {
        // Destroying the outer frame also destroys any nested sequence it is awaiting, since that
        // Sequence object lives in the frame.
        e.top.destroy();
        e.top = nullptr;
        e.finished = true;
    }
}

void SequenceScheduler::cancel(SequenceEntry& e) {
    if (e.finished && !e.top) return;
    e.cancelled = true;
    // A sequence that stops itself keeps running to its next wait; it is destroyed then.
    if (!e.running) finishIfOver(e);
}

void SequenceScheduler::stop(SequenceId id) {
    for (auto& e : entries_)
        if (e->id == id) cancel(*e);
}

void SequenceScheduler::stopNamed(const Component& owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->ownerRaw == &owner && e->name == name) cancel(*e);
}

void SequenceScheduler::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->ownerRaw == &owner) cancel(*e);
}

bool SequenceScheduler::isRunning(const Component& owner, const std::string& name) const {
    for (auto& e : entries_)
        if (e->ownerRaw == &owner && e->name == name && e->top && !e->cancelled) return true;
    return false;
}

void SequenceScheduler::resumeReady() {
    const uint64_t frame = clock_.frameCount();
    // Indexing is needed because a resumed sequence may append entries, which would invalidate
    // iterators.
    const size_t n = entries_.size();  // sequences started during this pass wait for later
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *entries_[i];
        if (!e.top || e.cancelled || e.running) continue;
        // Even a zero-second wait begun in frame 10 resumes in frame 11 at the earliest.
        if (e.waitFrame >= frame) continue;
        bool ready = false;
        switch (e.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::GameSeconds:
                // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than
                // 1.0, yet should satisfy a deadline of 1.0.
                ready = clock_.gameTime() + 1e-9 >= e.until;
                break;
            case WaitKind::RealSeconds:
                ready = clock_.realTime() + 1e-9 >= e.until;
                break;
            case WaitKind::None:
                ready = false;
                break;
        }
        if (ready) run(e);
    }
    // Erasing while a sequence executes could free the entry run() is still using and shift the
    // indexes of an outer pass.
    if (depth_ == 0) compact();
}

void SequenceScheduler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->top; }),
                   entries_.end());
}

size_t SequenceScheduler::count() const {
    size_t n = 0;
    // Dead entries can remain until the next compaction, so the list size alone would overcount.
    for (auto& e : entries_)
        if (e->top && !e->cancelled) ++n;
    return n;
}

void SequenceScheduler::clear() {
    for (auto& e : entries_) {
        if (e->top) e->top.destroy();
        e->top = nullptr;
    }
    entries_.clear();
}

}  // namespace eng
