#pragma once

#include <coroutine>
#include <utility>

namespace zeph {

/// `co_await NextFrame{}` inside a routine waits for one frame.
using NextFrame = std::suspend_always;

/// A coroutine that runs a step at a time. Dropping it abandons the steps that remain.
class Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    /// Runs up to the next wait. A routine that has returned or thrown stays ended.
    void Resume() {
        if (!m_Coroutine.done()) m_Coroutine.resume();
    }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

}  // namespace zeph
