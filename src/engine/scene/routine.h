#pragma once

#include <coroutine>
#include <utility>

namespace lw {

// A resumable routine, run by Behaviour::startRoutine. It waits with `co_await nextFrame()` or
// `co_await waitSeconds(s)`. Write it as a member function with its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct Wait {
        float seconds = 0;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait requested) {
            wait = requested;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    void resume() { handle.resume(); }
    [[nodiscard]] bool isFinished() const { return handle.done(); }
    [[nodiscard]] float secondsToWait() const { return handle.promise().wait.seconds; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}

    std::coroutine_handle<promise_type> handle;
};

[[nodiscard]] inline Routine::Wait nextFrame() {
    return {};
}

[[nodiscard]] inline Routine::Wait waitSeconds(float seconds) {
    return {seconds};
}

} // namespace lw
