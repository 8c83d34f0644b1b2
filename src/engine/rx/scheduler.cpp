#include "engine/rx/scheduler.h"

#include <list>

#include "engine/base/activity.h"
#include "engine/base/log.h"
#include "engine/base/static.h"

namespace quoits::Scheduler {
namespace {

struct Task {
    Subscription lifetime;
    std::function<void(Pass)> step;
};

/// A list, so that a running step stays where it is while others are added.
Static<std::list<Task>> tasks;

}  // namespace

void Add(Subscription lifetime, std::function<void(Pass)> step) {
    Activity::Note();
    tasks->push_back({std::move(lifetime), std::move(step)});
}

void Run(Pass pass) {
    auto task = tasks->begin();
    for (std::size_t left = tasks->size(); left > 0; --left) {
        if (!task->lifetime.IsDisposed()) Guard([&] { task->step(pass); });
        task = task->lifetime.IsDisposed() ? tasks->erase(task) : std::next(task);
    }
}

}  // namespace quoits::Scheduler
