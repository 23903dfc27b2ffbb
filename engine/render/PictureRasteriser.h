// Turns picture files into pixels off the main thread: SVGs rasterised at a size, PNGs
// decoded, on a few worker threads, optionally through a cache of finished pixels on disk.
// SDL textures are made by the caller on the main thread (SDL's renderers are not
// thread-safe); only surfaces cross threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class PictureRasteriser {
public:
    /// One picture at one size: `bucket` is the larger side in pixels for an SVG (0 for a PNG).
    struct Job {
        std::string path;
        bool isVector = false;
        bool wide = true;  ///< the larger side is the width
        int bucket = 0;
        bool operator<(const Job& o) const { return bucket != o.bucket ? bucket < o.bucket : path < o.path; }
    };
    /// Finished pixels: a 32-bit ARGB surface (nullptr when the file could not be read) and
    /// whether every pixel is fully opaque.
    struct Result {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        std::string error;
        uintmax_t diskBytesWritten = 0;  ///< the size of the file written to the disk cache
    };
    /// What the disk cache holds at most by default: the pictures of a few scenes.
    static constexpr uintmax_t kDiskCacheBytes = 384ull << 20;

    /// `workers` threads (0: everything is done by the caller, inside take()); `diskCache`
    /// is a folder for finished pixels ("" for none), kept within `diskCacheBytes`: when a
    /// write takes it over, the pictures used least recently go until it holds 3/4 of that.
    /// `heldPixels` (0: no bound) bounds the pixels waiting to be taken plus those being made
    /// (an SVG counts as its size step squared): a worker starts a job only while it fits,
    /// or when nothing is waiting or being made, so a scene of many pictures is made a few at
    /// a time as they are taken instead of all at once in memory.
    PictureRasteriser(int workers, std::string diskCache, uintmax_t diskCacheBytes = kDiskCacheBytes,
                      long heldPixels = 0);
    ~PictureRasteriser();
    PictureRasteriser(const PictureRasteriser&) = delete;

    /// Queues a job unless it is queued, running or finished already.
    void request(const Job& job);
    /// The job's result: finished, or done now by the caller (taken off the queue, or waited
    /// for while a worker has it). The caller owns the surface.
    Result take(const Job& job);
    /// Results finished by the workers, up to about `pixelBudget` pixels (at least one).
    std::vector<std::pair<Job, Result>> takeFinished(long pixelBudget);
    /// Waits until no job is queued or running (their results wait to be taken; the bound of
    /// held pixels is set aside meanwhile).
    void waitIdle();
    /// Pixels of finished results waiting to be taken.
    long finishedPixels() const;
    /// Whether the job is queued, running or finished but not taken yet.
    bool pending(const Job& job) const;

    /// The pixels of a job, read from the file (through the disk cache when there is one).
    static Result run(const Job& job, const std::string& diskCache);
    /// Removes the pictures of a disk cache folder used least recently (a read refreshes a
    /// file's time) until at most `bytes` are left, and writes left unfinished over a minute
    /// ago; other files are left alone. Returns the bytes of pictures left.
    static uintmax_t trimDiskCache(const std::string& folder, uintmax_t bytes);
    /// $XDG_CACHE_HOME/wayhome/pictures, else ~/.cache/wayhome/pictures ("" without a home).
    static std::string defaultDiskCache();

private:
    void work();
    /// Whether a worker may start `job` now (the bound of held pixels); under the lock.
    bool mayStart(const Job& job) const;
    static long estimatedPixels(const Job& job);
    /// Counts a file written to the disk cache, and trims the cache when it is over its bound.
    void noteWritten(uintmax_t bytes);

    std::string diskCache_;
    uintmax_t diskCacheBytes_;
    std::mutex diskMutex_;
    uintmax_t diskHeld_ = 0;  // bytes of pictures in the folder, once counted
    bool diskCounted_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::map<Job, bool> running_;  // by the workers
    std::map<Job, Result> finished_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    long heldPixels_ = 0;
    long finishedPixels_ = 0;
    long runningPixels_ = 0;
    int draining_ = 0;  // callers in waitIdle()
};

}  // namespace eng
