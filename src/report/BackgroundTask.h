#pragma once

// Runs a task on a thread of the program's thread pool and hands its result
// over through a future. The pool keeps its threads, so many small tasks
// (the pictures of a long report) do not each start a thread.

#include <QThreadPool>
#include <future>
#include <memory>

template <typename Task> auto RunInBackground(Task task) -> std::future<decltype(task())> {
    using Result = decltype(task());
    auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    std::future<Result> result = packaged->get_future();
    QThreadPool::globalInstance()->start([packaged] { (*packaged)(); });
    return result;
}
