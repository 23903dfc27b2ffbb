/*
 * Turns the input waiting before each frame into script lines and writes them out as the session
 * runs. pollEvents() and note() both go through emit(), which first turns the frames counted since
 * the last line into a "frames N" line, then queues the new line in tail_, folds short touches and
 * key presses there and writes all but the newest three lines. finish() empties that queue, adds
 * the expectations and closes the file, after which both entry points do nothing. If the file
 * could not be opened the same calls still work, but nothing is written.
 */
#include "app/SessionRecorder.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

#include "app/ScriptRunner.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace app {
namespace {
// Screen points in the 1920 x 1080 frame to a tenth of a pixel: what the window reported,
// short enough to read.
std::string point(eng::Vec2 p) {
    char buf[64];
    auto one = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
        std::string s = b;
        // Drops a trailing ".0" so whole pixels read as integers: 12.04 prints as "12.0" and
        // becomes "12", while 12.5 stays as it is.
        if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
        return s;
    };
    std::snprintf(buf, sizeof buf, "%s %s", one(p.x).c_str(), one(p.y).c_str());
    return buf;
}
// The point as the replay will feed it: what "point" writes, read back.
eng::Vec2 asReplayed(eng::Vec2 p) {
    // Goes through the text on purpose: comparing rounded points keeps a move from 10 to 10.02
    // from counting, since both are written as "10".
    const std::string s = point(p);
    const size_t blank = s.find(' ');
    return {std::strtof(s.substr(0, blank).c_str(), nullptr), std::strtof(s.substr(blank + 1).c_str(), nullptr)};
}
bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
}  // namespace

SessionRecorder::SessionRecorder(eng::Engine& engine, std::string path, const SessionStart& start)
    : engine_(engine), path_(std::move(path)) {
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) {
        error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
        return;
    }
    char when[64] = "";
    const std::time_t now = std::time(nullptr);
    // If the time cannot be converted, `when` stays an empty string and the header is still
    // written.
    if (std::tm utc{}; gmtime_r(&now, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
    std::fprintf(file_,
                 "# A session of Wayhome recorded %s (%s, %g frames a second).\n"
                 "# Replay it with: wayhome --headless --script THIS_FILE (in a scratch folder unless\n"
                 "# --data-dir is given). One command a line: edit freely. The lines at the end check\n"
                 "# that the replay came where the session did.\n",
                 when, start.how.c_str(), start.fps);
    std::fprintf(file_, "start %s seed %llu fps %g\n", scriptWord(start.scene).c_str(),
                 static_cast<unsigned long long>(start.seed), start.fps);
    // A bare "start-store" makes the replay begin with an empty store; with no such line the store
    // would not be replaced at all.
    if (start.store.empty()) std::fprintf(file_, "start-store\n");
    for (const auto& [key, value] : start.store)
        std::fprintf(file_, "start-store %s %d\n", scriptWord(key).c_str(), value);
    std::fflush(file_);
    // Remembered so that finish() can also check the keys that are gone by the end.
    for (const auto& [key, value] : start.store) startKeys_.insert(key);
}

SessionRecorder::~SessionRecorder() {
    if (file_) std::fclose(file_);  // finish() was not reached: what was written stays
}

// `held` and `pointer` carry over from one frame's call to the next, so a drag over many frames is
// followed; `releasedHere` lasts for this call only.
std::vector<std::string> SessionRecorder::linesFor(const std::vector<eng::Input::Event>& events, bool& held,
                                                   eng::Vec2& pointer) {
    using E = eng::Input::Event;
    std::vector<std::string> out;
    bool releasedHere = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const E& e = events[i];
        switch (e.kind) {
            case E::Press:
                out.push_back("press " + point(e.p));
                pointer = asReplayed(e.p);
                held = true;
                break;
            case E::Release:
                out.push_back("release");
                held = false;
                releasedHere = true;
                break;
            case E::KeyDown:
                out.push_back("key-down " + scriptWord(e.key));
                break;
            case E::KeyUp:
                out.push_back("key-up " + scriptWord(e.key));
                break;
            case E::Move: {
                // A hovering mouse is left out: nothing reads it (the pointer counts while a
                // finger is down, and in the frame it is lifted, for where it ended).
                if (!held && !releasedHere) break;
                // A run of moves comes to its last point; one that went away and came back
                // still moved (the touch's phase says so), so one point away is kept.
                size_t last = i;
                while (last + 1 < events.size() && events[last + 1].kind == E::Move) ++last;
                const eng::Vec2 end = asReplayed(events[last].p);
                bool away = !(end == pointer);
                // Looks for the first point of the run that differs from where the pointer was.
                // From 10 10, moves to 12 10 and back to 10 10 give both "move 12 10" and "move 10
                // 10"; a run that never leaves 10 10 gives no line. When the last point itself
                // differs, the loop is skipped and one line is enough.
                for (size_t j = i; j < last && !away; ++j)
                    if (!(asReplayed(events[j].p) == pointer)) {
                        out.push_back("move " + point(events[j].p));
                        away = true;
                    }
                if (away) out.push_back("move " + point(events[last].p));
                pointer = end;
                // Skips the moves just folded; the loop's own ++i then goes on to the event after
                // the run.
                i = last;
                break;
            }
        }
    }
    return out;
}

void SessionRecorder::syncFocus() {
    // inFront_ starts true, so a game that is already away at the first call gets a "focus-lost"
    // line.
    if (engine_.inFront() == inFront_) return;
    inFront_ = engine_.inFront();
    emit(inFront_ ? "focus-gained" : "focus-lost");
}

void SessionRecorder::pollEvents() {
    if (finished_) return;
    syncFocus();
    if (!inFront_) return;  // a frame away runs nothing and takes no input
    // The lines go out before this frame is counted, because the replay must feed the input before
    // running the frame that takes it. A press in one call and a release three calls later give
    // "press", "frames 3", "release".
    for (const std::string& line : linesFor(engine_.input().pending(), held_, pointer_)) emit(line);
    ++frames_;
}

void SessionRecorder::note(const std::string& line) {
    if (finished_) return;
    syncFocus();
    emit(line);
}

void SessionRecorder::flushFrames() {
    // A folded tap already runs the frame after its release, so that frame is taken off here: an
    // event four frames after the release is preceded by "frames 3".
    const int64_t n = frames_ - owed_;
    frames_ = owed_ = 0;
    if (n > 0) tail_.push_back("frames " + std::to_string(n));
}

void SessionRecorder::emit(const std::string& line) {
    flushFrames();
    tail_.push_back(line);
    // "press P, frames 1, release" and a frame after it is what "tap P" does; the same for keys.
    const size_t n = tail_.size();
    // Only neighbouring lines fold: a move or another key between the two ends, or a hold of two
    // frames or more, leaves them written out separately.
    if (n >= 3 && tail_[n - 2] == "frames 1") {
        const std::string &first = tail_[n - 3], &last = tail_[n - 1];
        std::string folded;
        if (last == "release" && startsWith(first, "press ")) folded = "tap " + first.substr(6);
        // Both ends must name the same key: "key-down a", "frames 1", "key-up a" becomes "key a".
        if (startsWith(last, "key-up ") && first == "key-down " + last.substr(7)) folded = "key " + last.substr(7);
        if (!folded.empty()) {
            // `first` and `last` refer into tail_ and are invalid from here on, so `folded` has to
            // be built before the lines are removed.
            tail_.resize(n - 3);
            tail_.push_back(folded);
            owed_ = 1;  // the frame after the release is the fold's second frame
        }
    }
    writeOut(3);
}

void SessionRecorder::writeOut(size_t keep) {
    // Without a file the queue is still emptied, or it would grow for the whole session.
    if (!file_) {
        tail_.clear();
        return;
    }
    while (tail_.size() > keep) {
        std::fprintf(file_, "%s\n", tail_.front().c_str());
        tail_.pop_front();
    }
    // Flushed on each call, so the script so far is in the file even if the session ends abruptly.
    std::fflush(file_);
}

void SessionRecorder::finish() {
    if (finished_) return;
    finished_ = true;
    // The remaining frames and queued lines must be out before the expectations, which are printed
    // straight to the file and would otherwise land ahead of them.
    flushFrames();
    writeOut(0);
    if (!file_) return;
    std::fprintf(file_, "# Where the session came to.\n");
    std::fprintf(file_, "expect-scene %s\n", scriptWord(engine_.scenes().activeSceneName()).c_str());
    const auto& values = engine_.store().values();
    // The union of the keys at the start and now: a store that began with a = 1 and ends with only
    // b = 2 gives "expect-store a none" and "expect-store b 2".
    std::set<std::string> keys = startKeys_;
    for (const auto& [key, value] : values) keys.insert(key);
    for (const std::string& key : keys) {
        auto it = values.find(key);
        std::fprintf(file_, "expect-store %s %s\n", scriptWord(key).c_str(),
                     it == values.end() ? "none" : std::to_string(it->second).c_str());
    }
    // An engine without the audio module gets no sound expectations; with it, only clips that were
    // started are listed, each with its count.
    if (auto* audio = engine_.module<eng::AudioModule>()) {
        std::map<std::string, int> plays;
        for (const eng::SoundEvent& e : audio->recorder().events())
            if (e.kind == eng::SoundEvent::Kind::Play || e.kind == eng::SoundEvent::Kind::OneShot) ++plays[e.clip];
        for (const auto& [clip, count] : plays)
            std::fprintf(file_, "expect-sound %s %d\n", scriptWord(clip).c_str(), count);
    }
    if (std::fclose(file_) != 0) eng::Log::error("the recording " + path_ + " could not be written completely");
    // The handle is invalid after fclose even when that fails; clearing it keeps the destructor
    // from closing it again.
    file_ = nullptr;
    eng::Log::info("recording written: " + path_);
}

}  // namespace app
