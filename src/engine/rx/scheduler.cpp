/*
 * Holds the steps that run in the passes of the main loop. Add puts a task at the back of one
 * shared list, and Run hands the pass to each task whose lifetime still holds. Ended tasks leave
 * the list only while Run walks it, so ForEachDue has to skip them.
 */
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
    std::function<Due()> due;
};

/// A list, so that a running step stays where it is while others are added.
Static<std::list<Task>> tasks;

}  // namespace

void Add(Subscription lifetime, std::function<void(Pass)> step, std::function<Due()> due) {
    Activity::Note();
    tasks->push_back({std::move(lifetime), std::move(step), std::move(due)});
}

void Run(Pass pass) {
    auto task = tasks->begin();
    // The count is taken first: with 3 tasks, one added by a step becomes the fourth and waits for
    // the next pass.
    for (std::size_t left = tasks->size(); left > 0; --left) {
        if (!task->lifetime.IsDisposed()) Guard([&] { task->step(pass); });
        // Asked again after the step, which may have disposed its own lifetime.
        task = task->lifetime.IsDisposed() ? tasks->erase(task) : std::next(task);
    }
}

void ForEachDue(const std::function<void(const Due&)>& visit) {
    for (const Task& task : *tasks) {
        if (!task.lifetime.IsDisposed()) visit(task.due ? task.due() : Due::NextFrame());
    }
}

}  // namespace quoits::Scheduler
