#include "engine/render/raster_ahead.h"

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
    for (; _next < index; ++_next) Retire(*_jobs[_next]);
    Job& job = *_jobs[_next++];
    job.done.wait(false, std::memory_order_acquire);
    Picture::Raster raster = std::move(job.raster);
    const std::exception_ptr error = std::exchange(job.error, nullptr);
    _room.release();
    if (error) std::rethrow_exception(error);
    return raster;
}

void RasterAhead::Finish() {
    if (!_threads.empty()) {
        // No thread claims a job from here on; those claimed already are waited for.
        const std::size_t claimed = std::min(_claimed.exchange(_jobs.size()), _jobs.size());
        for (; _next < claimed; ++_next) Retire(*_jobs[_next]);
        _threads.clear();
    }
    _jobs.clear();
    _claimed = 0;
    _next = 0;
}

void RasterAhead::Work() {
    for (;;) {
        _room.acquire();
        const std::size_t index = _claimed.fetch_add(1);
        if (index >= _jobs.size()) {
            _room.release();
            return;
        }
        Job& job = *_jobs[index];
        try {
            job.raster = _make(*job.picture, job.resolution, job.part);
        } catch (...) {
            job.error = std::current_exception();
        }
        job.done.store(true, std::memory_order_release);
        job.done.notify_one();
    }
}

void RasterAhead::Retire(Job& job) {
    job.done.wait(false, std::memory_order_acquire);
    job.raster = {};
    job.error = nullptr;
    _room.release();
}

}  // namespace quoits
