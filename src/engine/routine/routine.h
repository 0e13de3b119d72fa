// A script that reads from top to bottom and waits with co_await: for another routine, `Seconds`, `Until`,
// `NextFrame`, `EndOfFrame`, an event or a tween. It does nothing until it is awaited or given to `Component::Run`.
//
// A routine outlives the call that made it: take parameters by value, and never make one from a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/event.h"

namespace quillabo {

struct Fiber;
Owner OwnerOf(const Fiber& fiber);

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Fiber* fiber = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    /// Passes on an exception that ended the routine.
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// The base of everything else that a routine can await. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual ~Wait() = default;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    friend class Scheduler;
    /// Returns false if there is nothing to wait for.
    virtual bool Begin(World&) { return true; }
    virtual bool Over(World&) = 0;
    virtual bool atEndOfFrame() const { return false; }
};

/// Waits in game time; always at least until the next frame.
class [[nodiscard]] Seconds final : public Wait {
public:
    explicit Seconds(float seconds) : end(seconds) {}

private:
    bool Begin(World& world) override;
    bool Over(World& world) override;
    double end;
};

class [[nodiscard]] NextFrame final : public Wait {
    bool Over(World&) override { return true; }
};

/// Waits until this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
    bool Over(World&) override { return true; }
    bool atEndOfFrame() const override { return true; }
};

/// Goes on at once if the condition holds already.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

private:
    bool Begin(World&) override { return !condition(); }
    bool Over(World&) override { return static_cast<bool>(condition()); }
    Condition condition;
};

/// Waits for the next time an event is raised: `co_await Raised(button->onClick)`.
template <class E>
class [[nodiscard]] Raised final : public Wait {
public:
    explicit Raised(E& event) : event(event) {}

    bool await_suspend(Routine::Frame waiting) {
        listener = event.Add(OwnerOf(*waiting.promise().fiber), [this] { raised = true; });
        return Wait::await_suspend(waiting);
    }

private:
    bool Over(World&) override { return raised; }
    E& event;
    ScopedListener listener;
    bool raised = false;
};

/// A routine that has been started. Awaiting it waits for its end; dropping it lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    bool running() const;
    /// Safe from inside the routine itself, which then goes on to its next wait and no further.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.running(); });
    }

private:
    std::weak_ptr<Fiber> fiber;
};

}  // namespace quillabo
