/*
 * Runs a function on a thread of its own with a larger stack and waits for it, so that to the
 * caller it looks like an ordinary call. A packaged task carries exceptions from one thread to the
 * other.
 */
#include "engine/deepstack.h"

#include <future>
#include <pthread.h>

namespace host::pdf {

void runOnDeepStack(std::size_t extraBytes, const std::function<void()>& step)
{
    constexpr std::size_t USUAL_STACK = std::size_t{8} << 20;
    using Task = std::packaged_task<void()>;
    Task task(step);
    const auto run = [](void* given) -> void* {
        (*static_cast<Task*>(given))();
        return nullptr;
    };

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, USUAL_STACK + extraBytes);
    pthread_t thread;
    const int failure = pthread_create(&thread, &attributes, run, &task);
    pthread_attr_destroy(&attributes);
    // No thread has started in this case, so `step` has not run.
    if (failure)
        throw std::bad_alloc();

    // The thread works on the local `task`, which must not go away before it ends.
    pthread_join(thread, nullptr);
    task.get_future().get();
}

} // namespace host::pdf
