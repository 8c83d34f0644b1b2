#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/picture.h"

namespace quoits {

/// Rasterises, on a few threads of its own, the pictures that a frame is about to ask for, in the order in
/// which it will ask. A scene's first frame shows a dozen drawings at once, and would otherwise wait for each
/// in turn.
///
/// At most `kHeld` rasters are being made or waiting at once: beyond that, a thread starts the next only when
/// the frame has taken one. What the frame does not take is dropped at `Finish`.
///
/// The threads and the frame meet under one lock: this compiler's library can leave a thread asleep in
/// `std::counting_semaphore::acquire` after a release, and a frame that waited on that thread would never
/// end.
class RasterAhead {
public:
    /// Room for a large raster to hold up the frame while the threads go on with those behind it.
    static constexpr int kHeld = 8;

    /// How each raster is made.
    using Maker = Picture::Raster (*)(const Picture& picture, int resolution, const Rect& part);

    explicit RasterAhead(Maker make) : _make(make) {}
    RasterAhead(const RasterAhead&) = delete;
    RasterAhead& operator=(const RasterAhead&) = delete;
    ~RasterAhead() { Finish(); }

    /// Queues a picture whose `RasterisesAnywhere` holds.
    void Add(std::shared_ptr<const Picture> picture, int resolution, const Rect& part);
    /// Whether a raster of the picture is queued for which `serves(resolution, part)` holds.
    template <class Serves>
    bool IsQueued(const Picture& picture, Serves serves) const {
        return std::ranges::any_of(_jobs, [&](const std::unique_ptr<Job>& job) {
            return job->picture.get() == &picture && serves(job->resolution, job->part);
        });
    }
    /// Sets the threads to work, when there are two rasters or more to share out.
    void Start();
    /// The raster, once it is made, if it was queued and is not behind one taken already. What the picture
    /// raised is raised here. The rasters queued before it are dropped.
    std::optional<Picture::Raster> Take(const Picture& picture, int resolution, const Rect& part);
    /// Drops what is left, and returns when no thread works any more.
    void Finish();

private:
    static constexpr std::size_t kThreads = 4;

    /// What a thread made of a job: its raster, or what the picture raised.
    struct Made {
        Picture::Raster raster;
        std::exception_ptr error;
    };

    struct Job {
        std::shared_ptr<const Picture> picture;
        int resolution = 0;
        Rect part;
        /// The claiming thread's until `done` is set.
        Made made;
        /// Under `_lock`.
        bool done = false;
    };

    void Work();
    /// Waits for the job, takes what it made and gives back the room that it held.
    Made Retire(Job& job);

    Maker _make;
    /// Fixed while the threads work; each is written by the thread that claimed it until it is done.
    std::vector<std::unique_ptr<Job>> _jobs;
    /// The first job that the frame has neither taken nor dropped.
    std::size_t _next = 0;

    std::mutex _lock;
    /// Told when a job is done and when room is given back.
    std::condition_variable _changed;
    /// Under `_lock`: the next job to claim, and how many more may be made before the frame takes one.
    std::size_t _claimed = 0;
    int _room = kHeld;
    std::vector<std::jthread> _threads;
};

}  // namespace quoits
