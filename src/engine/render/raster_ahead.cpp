/*
 * Shares queued rasters out to threads that claim them in order, while the frame takes them in the
 * same order. `_claimed` marks how far the threads have come and `_next` how far the frame has; a
 * job holds room from its claim until `Retire`. Call `Add` for each picture, then `Start` before
 * any `Take`, which would otherwise wait for a job that no thread makes.
 */
#include "engine/render/raster_ahead.h"

#include <utility>

namespace quoits {

void RasterAhead::Add(std::shared_ptr<const Picture> picture, int resolution, const Rect& part) {
    auto& job = _jobs.emplace_back(std::make_unique<Job>());
    job->picture = std::move(picture);
    job->resolution = resolution;
    job->part = part;
}

void RasterAhead::Start() {
    if (_jobs.size() < 2) {
        _jobs.clear();
        return;
    }
    const auto count = std::min<std::size_t>(_jobs.size(), kThreads);
    for (std::size_t i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
}

std::optional<Picture::Raster> RasterAhead::Take(const Picture& picture, int resolution, const Rect& part) {
    const auto found = std::ranges::find_if(
        _jobs.begin() + static_cast<std::ptrdiff_t>(_next), _jobs.end(), [&](const auto& job) {
            return job->picture.get() == &picture && job->resolution == resolution && job->part == part;
        });
    if (found == _jobs.end()) return std::nullopt;

    const auto index = static_cast<std::size_t>(found - _jobs.begin());
    // Passed-over jobs must be retired as well: only their room lets the threads reach a job more
    // than `kHeld` places ahead.
    for (; _next < index; ++_next) Retire(*_jobs[_next]);
    Made made = Retire(*_jobs[_next++]);
    if (made.error) std::rethrow_exception(made.error);
    return std::move(made.raster);
}

void RasterAhead::Finish() {
    if (!_threads.empty()) {
        // No thread claims a job from here on; those claimed already are waited for.
        std::size_t claimed = 0;
        {
            const std::scoped_lock lock(_lock);
            claimed = std::exchange(_claimed, _jobs.size());
        }
        _changed.notify_all();
        // Gives back all the room still held, so `_room` is `kHeld` again for the next use.
        for (; _next < claimed; ++_next) Retire(*_jobs[_next]);
        _threads.clear();
    }
    _jobs.clear();
    _claimed = 0;
    _next = 0;
}

void RasterAhead::Work() {
    std::unique_lock lock(_lock);
    for (;;) {
        _changed.wait(lock, [this] { return _room > 0 || _claimed >= _jobs.size(); });
        if (_claimed >= _jobs.size()) return;
        --_room;
        Job& job = *_jobs[_claimed++];
        // Made without the lock, so that threads work side by side; setting `done` under it then
        // hands `made` to the frame.
        lock.unlock();
        try {
            job.made.raster = _make(*job.picture, job.resolution, job.part);
        } catch (...) {
            job.made.error = std::current_exception();
        }
        lock.lock();
        job.done = true;
        _changed.notify_all();
    }
}

RasterAhead::Made RasterAhead::Retire(Job& job) {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [&] { return job.done; });
    ++_room;
    lock.unlock();
    _changed.notify_all();
    return std::move(job.made);
}

}  // namespace quoits
