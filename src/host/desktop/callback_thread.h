// A thread that makes calls one after another, as an advert network's own does. Those still due are made before it
// ends.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quillabo {

class CallbackThread {
public:
    ~CallbackThread() {
        Post(nullptr);
        thread.join();
    }

    void Post(std::function<void()> call) {
        std::scoped_lock lock(mutex);
        due.push_back(std::move(call));
        wake.notify_one();
    }

private:
    std::function<void()> Next() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return !due.empty(); });
        auto call = std::move(due.front());
        due.pop_front();
        return call;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> due;
    // Last, so that all it uses is there when it starts. An empty call ends it.
    std::thread thread{[this] {
        while (auto call = Next()) call();
    }};
};

}  // namespace quillabo
