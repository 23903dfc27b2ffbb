/*
 * Turns jobs into ARGB surfaces, either on worker threads or in the calling thread. A job moves
 * from the queue to the running map to the finished map, each step under one mutex, and leaves
 * through take() or takeFinished(), which hand the surface over to the caller. The decoding itself
 * runs outside that mutex and touches no shared members. SVG results pass through a folder of
 * pixel files named by content, and a second mutex guards the running total of that folder's size.
 * Two pixel counters, estimates for running jobs and real sizes for finished ones, decide when a
 * worker may start another job.
 */
#include "engine/render/PictureRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Leads every pixel file. A file that starts with other bytes counts as a miss, and its picture is
// rasterised again.
constexpr char kMagic[8] = {'W', 'H', 'P', 'X', '0', '0', '1', '\n'};

// Hashes what the file holds and not its path, so an edited picture gets a new cache name while a
// moved one keeps its old one. The bucket goes in as one last step.
uint64_t contentHash(const std::string& bytes, int bucket) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return (h ^ static_cast<uint64_t>(bucket)) * 1099511628211ull;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Expects 32-bit pixels with alpha in the top byte, which toArgb() provides. Rows are stepped by
// pitch because it may exceed four bytes per pixel times the width.
bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

// The cached pixels of a picture: the magic, width, height, opaque flag, then ARGB rows.
SDL_Surface* readCached(const fs::path& file, bool& opaque) {
    std::ifstream in(file, std::ios::binary);
    char magic[8];
    int32_t head[3];
    // The fixed part is 8 bytes of magic and three 32-bit numbers, so pixels start at byte 20: a
    // 100 x 50 picture fills 20 + 100 * 50 * 4 = 20020 bytes.
    if (!in.read(magic, 8) || !std::equal(magic, magic + 8, kMagic)) return nullptr;
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return nullptr;
    // Checked before the surface is created, so a damaged header can't ask for a huge or negative
    // size.
    if (head[0] <= 0 || head[1] <= 0 || head[0] > 8192 || head[1] > 8192) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, head[0], head[1], 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Rows lie in the file without padding, so each is read to its own pitch offset. A short file
    // gives up the half-filled surface and counts as a miss.
    for (int y = 0; y < s->h; ++y)
        if (!in.read(static_cast<char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(s->w) * 4)) {
            SDL_FreeSurface(s);
            return nullptr;
        }
    opaque = head[2] != 0;
    std::error_code ec;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // used now: kept longer
    return s;
}

// Written to a temporary file and renamed, so a reader never sees half a picture. Returns
// the bytes written (0 when nothing was).
uintmax_t writeCached(const fs::path& file, const SDL_Surface* s, bool opaque) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // The surface's address keeps temporary names apart when two threads write the same picture at
    // once, as both surfaces are alive then.
    const fs::path tmp = file.string() + ".tmp" + std::to_string(reinterpret_cast<uintptr_t>(s));
    {
        // The stream lives in its own block so that it is closed before the file takes its final
        // name.
        std::ofstream out(tmp, std::ios::binary);
        const int32_t head[3] = {s->w, s->h, opaque ? 1 : 0};
        out.write(kMagic, 8);
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(s->w) * 4);
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return 0;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return 0;
    }
    const uintmax_t bytes = fs::file_size(file, ec);
    return ec ? 0 : bytes;
}

bool isPicture(const fs::path& p) { return p.extension() == ".px"; }
// Matches the names writeCached() gives its temporary files. Their extension is ".tmp" plus
// digits, so isPicture() doesn't match them.
bool isUnfinished(const fs::path& p) { return p.filename().string().find(".px.tmp") != std::string::npos; }

// Takes over the surface passed in: it comes back as it is or is freed after conversion. The
// result is null for a null input or a failed conversion.
SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

std::string PictureRasteriser::defaultDiskCache() {
    // A variable that is set but empty is treated like one that is not set.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "wayhome" / "pictures").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "wayhome" / "pictures").string();
    return {};
}

// Uses nothing but its arguments, so workers and callers of take() can run it at the same time.
// Files that aren't vectors are decoded directly and skip the disk cache.
PictureRasteriser::Result PictureRasteriser::run(const Job& job, const std::string& diskCache) {
    Result r;
    if (!job.isVector) {
        r.surface = toArgb(IMG_Load(job.path.c_str()));
        if (!r.surface)
            r.error = IMG_GetError();
        else
            r.opaque = allOpaque(r.surface);
        return r;
    }
    std::string bytes;
    if (!readFile(job.path, bytes)) {
        r.error = "cannot read the file";
        return r;
    }
    // Stays empty without a disk cache, which is what later tells this function not to write one.
    fs::path cached;
    if (!diskCache.empty()) {
        char name[64];
        std::snprintf(name, sizeof name, "%016llx-%d.px",
                      static_cast<unsigned long long>(contentHash(bytes, job.bucket)), job.bucket);
        cached = fs::path(diskCache) / name;
        // A hit leaves diskBytesWritten at 0, so noteWritten() doesn't count the file a second
        // time.
        if ((r.surface = readCached(cached, r.opaque))) return r;
    }
    // The stream reads from `bytes` without copying it, so the string has to outlive the
    // rasterising.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw) {
        // The larger side gets the bucket size; the other follows the picture's aspect.
        r.surface = toArgb(IMG_LoadSizedSVG_RW(rw, job.wide ? job.bucket : 0, job.wide ? 0 : job.bucket));
        SDL_RWclose(rw);
    }
    if (!r.surface) {
        r.error = IMG_GetError();
        return r;
    }
    r.opaque = allOpaque(r.surface);
    if (!cached.empty()) r.diskBytesWritten = writeCached(cached, r.surface, r.opaque);
    return r;
}

uintmax_t PictureRasteriser::trimDiskCache(const std::string& folder, uintmax_t bytes) {
    struct Entry {
        fs::file_time_type time;
        uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> pictures;
    uintmax_t held = 0;
    std::error_code ec;
    // The minute of grace spares temporary files that another thread or process may still be
    // writing.
    const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::error_code fileError;
        if (!e.is_regular_file(fileError)) continue;
        const fs::file_time_type time = e.last_write_time(fileError);
        if (fileError) continue;
        if (isUnfinished(e.path())) {
            if (time < staleBefore) fs::remove(e.path(), fileError);  // a write cut short
        } else if (isPicture(e.path())) {
            const uintmax_t size = e.file_size(fileError);
            if (fileError) continue;
            pictures.push_back({time, size, e.path()});
            held += size;
        }
    }
    std::sort(pictures.begin(), pictures.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    // Goes from the oldest time on. With sizes 100, 60 and 50 and a bound of 120, the total falls
    // from 210 to 110 after the first removal and the loop stops.
    for (const Entry& p : pictures) {
        if (held <= bytes) break;
        std::error_code removeError;
        if (fs::remove(p.path, removeError)) held -= p.size;
    }
    return held;
}

PictureRasteriser::PictureRasteriser(int workers, std::string diskCache, uintmax_t diskCacheBytes, long heldPixels)
    : diskCache_(std::move(diskCache)), diskCacheBytes_(diskCacheBytes), heldPixels_(heldPixels) {
    // Threads start in the body, when every member is initialised, because work() uses them at
    // once. Each keeps `this`, so the object has to stay where it is.
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

void PictureRasteriser::noteWritten(uintmax_t bytes) {
    if (bytes == 0 || diskCache_.empty()) return;
    // Held during folder scans too. It is separate from mutex_, so a slow scan doesn't hold up the
    // queue.
    std::lock_guard lock(diskMutex_);
    if (!diskCounted_) {
        // Counted once, at the first write of this run (the file just written included).
        diskHeld_ = trimDiskCache(diskCache_, UINTMAX_MAX);
        diskCounted_ = true;
    } else {
        diskHeld_ += bytes;
    }
    // Trimming below the bound leaves room for further writes before the next scan: the default
    // 384 MiB is cut to 288 MiB.
    if (diskHeld_ > diskCacheBytes_) diskHeld_ = trimDiskCache(diskCache_, diskCacheBytes_ / 4 * 3);
}

PictureRasteriser::~PictureRasteriser() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A worker in the middle of a job still stores its result before it stops, so the surfaces
    // left over are freed only after all threads have joined.
    for (auto& t : threads_) t.join();
    for (auto& [_, r] : finished_)
        if (r.surface) SDL_FreeSurface(r.surface);
}

namespace {
// A failed result has no surface and weighs nothing against the bound.
long pixelsOf(const SDL_Surface* s) { return s ? static_cast<long>(s->w) * s->h : 0; }
}  // namespace

long PictureRasteriser::estimatedPixels(const Job& job) {
    // An SVG's larger side is its size step; a PNG's size is not known before it is read.
    const long side = job.isVector ? job.bucket : 1024;
    return side * side;
}

// With a bound of 2,000,000, 800,000 finished pixels and a 512 SVG running (262,144), a PNG
// estimated at 1,048,576 would make 2,110,720 and has to wait.
bool PictureRasteriser::mayStart(const Job& job) const {
    if (heldPixels_ <= 0 || draining_ > 0) return true;
    if (finishedPixels_ == 0 && runningPixels_ == 0) return true;  // always one at a time at least
    return finishedPixels_ + runningPixels_ + estimatedPixels(job) <= heldPixels_;
}

void PictureRasteriser::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Only the front job is tested, so jobs start in the order requested and a large one holds
        // back those behind it.
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && mayStart(queue_.front())); });
        if (stopping_) return;
        Job job = queue_.front();
        queue_.pop_front();
        // Marked in the same locked stretch as the pop, so request(), pending() and take() never
        // find the job missing between the two containers.
        running_[job] = true;
        const long estimate = estimatedPixels(job);
        runningPixels_ += estimate;
        lock.unlock();
        Result r = run(job, diskCache_);
        noteWritten(r.diskBytesWritten);
        lock.lock();
        // The estimate gives way to the real size: a 512 SVG that came out 512 x 256 goes from
        // 262,144 to 131,072 pixels. Failed jobs are stored as well, with their error.
        runningPixels_ -= estimate;
        running_.erase(job);
        finishedPixels_ += pixelsOf(r.surface);
        finished_[job] = r;
        done_.notify_all();
        wake_.notify_all();  // a smaller picture may fit now that this estimate is gone
    }
}

long PictureRasteriser::finishedPixels() const {
    std::lock_guard lock(mutex_);
    return finishedPixels_;
}

void PictureRasteriser::request(const Job& job) {
    if (threads_.empty()) return;  // no workers: pictures are made when taken
    {
        std::lock_guard lock(mutex_);
        // Jobs have only an ordering, so two are the same when neither sorts before the other,
        // that is, when path and bucket match.
        if (running_.count(job) || finished_.count(job) ||
            std::find_if(queue_.begin(), queue_.end(), [&](const Job& q) { return !(q < job) && !(job < q); }) !=
                queue_.end())
            return;
        queue_.push_back(job);
    }
    wake_.notify_one();
}

void PictureRasteriser::waitIdle() {
    std::unique_lock lock(mutex_);
    // Without this, workers could stay blocked by the pixel bound while nobody takes results, and
    // the wait would never end. It is a count because several callers may wait at once.
    ++draining_;
    wake_.notify_all();
    done_.wait(lock, [this] { return queue_.empty() && running_.empty(); });
    --draining_;
}

bool PictureRasteriser::pending(const Job& job) const {
    std::lock_guard lock(mutex_);
    return running_.count(job) || finished_.count(job) || std::find_if(queue_.begin(), queue_.end(), [&](const Job& q) {
                                                              return !(q < job) && !(job < q);
                                                          }) != queue_.end();
}

PictureRasteriser::Result PictureRasteriser::take(const Job& job) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& q) { return !(q < job) && !(job < q); });
    if (queued != queue_.end()) {
        queue_.erase(queued);
        // Emptying the queue here may be what a caller in waitIdle() is waiting for.
        done_.notify_all();
    }
    done_.wait(lock, [&] { return !running_.count(job); });
    if (auto it = finished_.find(job); it != finished_.end()) {
        Result r = it->second;
        finished_.erase(it);
        finishedPixels_ -= pixelsOf(r.surface);
        // Fewer pixels are held now, so a worker stopped by the bound may be able to go on.
        wake_.notify_all();
        return r;
    }
    // Reached when the job was never requested, was just taken off the queue, or had its result
    // collected by another caller during the wait. The lock is dropped so workers can go on while
    // this thread does the work.
    lock.unlock();
    Result r = run(job, diskCache_);
    noteWritten(r.diskBytesWritten);
    return r;
}

std::vector<std::pair<PictureRasteriser::Job, PictureRasteriser::Result>> PictureRasteriser::takeFinished(
    long pixelBudget) {
    std::vector<std::pair<Job, Result>> out;
    std::lock_guard lock(mutex_);
    long pixels = 0;
    // The budget is tested before each picture, so the last one may overshoot it: with 1,000,000
    // and pictures of 360,000, three are taken, 1,080,000 in all.
    for (auto it = finished_.begin(); it != finished_.end() && (out.empty() || pixels < pixelBudget);) {
        pixels += pixelsOf(it->second.surface);
        out.emplace_back(it->first, it->second);
        it = finished_.erase(it);
    }
    finishedPixels_ -= pixels;
    if (!out.empty()) wake_.notify_all();
    return out;
}

}  // namespace eng
