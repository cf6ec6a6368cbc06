#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// What a routine can `co_await`, besides another routine. Every wait but `EndOfFrame` lasts at least to the next frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
/// Seconds that the time scale does not touch.
struct UnscaledSeconds {
    float seconds;
};
/// The first later frame in which `holds(context)` answers true. It is asked once a frame, in the routine's turn among
/// those that wait for a frame, so it behaves as a loop over `NextFrame` that tests it, without resuming each time.
struct FrameWhen {
    bool (*holds)(const void* context) noexcept;
    const void* context;
};

struct RoutineState;

/// A started routine. `co_await` it to wait until it has ended or been stopped. An empty handle counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Started and not yet ended; a paused routine is still running.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Destroys its locals, and so releases its guards. From inside, that happens at its next wait.
    void Stop();
    /// Routines that it started go on, and so does the clock that it may be waiting for.
    void Pause();
    /// It goes on with the other routines, once its wait is over.
    void Resume();
    bool IsPaused() const;

private:
    friend class Routine;
    friend class RoutineScheduler;

    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

    std::shared_ptr<RoutineState> state;
};

/// A coroutine that does nothing until a component starts it or another routine awaits it.
/// `co_await Other()` runs it as part of the awaiting routine: paused, stopped and failing with it.
/// `co_await StartRoutine(Other())` waits for a routine with a life of its own.
/// Take arguments by value, and never make a capturing lambda a coroutine. GCC 12 also destroys a capturing lambda or
/// a braced record twice if it is written inside a `co_await` expression: give it a name first.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    /// Suspends unless there is nothing to wait for.
    struct Wait {
        bool isOver = false;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct CallChild {
        Frame child;

        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Frame parent) const noexcept;
        void await_resume() const;
    };
    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame child) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToParent final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(UnscaledSeconds wait);
    Wait await_transform(FrameWhen wait);
    Wait await_transform(const RoutineHandle& other);
    CallChild await_transform(Routine&& child) { return {child.frame}; }

private:
    friend class RoutineScheduler;

    RoutineState* state = nullptr;
    Frame parent;
    std::exception_ptr failure;
};
