// Brings callbacks from any thread over to the main one, in the order they came.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quillabo {

class MainThreadQueue {
public:
    /// A function that any thread may call, to have `handler` run with the same arguments in the next `RunAll`.
    /// Once the queue is gone it does nothing.
    template <class Handler>
    auto Relay(Handler handler) const {
        return [weak = std::weak_ptr(shared), handler](auto... arguments) {
            if (auto queue = weak.lock()) {
                std::scoped_lock lock(queue->mutex);
                queue->actions.emplace_back([=] { handler(arguments...); });
            }
        };
    }

    /// Hands each waiting action to `run`. What they queue in turn waits for the next call.
    void RunAll(auto&& run) {
        std::vector<std::function<void()>> due;
        {
            std::scoped_lock lock(shared->mutex);
            due.swap(shared->actions);
        }
        for (auto& action : due) run(action);
    }

private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::function<void()>> actions;
    };

    const std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace quillabo
