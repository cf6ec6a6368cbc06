/*
 * Runs coroutines over many frames, each with a RoutineState that says what it waits for. The
 * `await_transform` overloads write that wait during a step, and ResumeDue and ResumeEndOfFrame
 * read it to choose whom to step next. `innermost` is the frame that a step resumes: CallChild
 * moves it down into a nested routine, ReturnToParent back up. Stop may come from inside the very
 * step it ends, so it then only sets a mark, and Step finishes the job.
 */
#include "engine/world/RoutineScheduler.h"

#include <algorithm>
#include <optional>

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/world/Component.h"

// Shared by the scheduler's list and the handles. `awaited` is a strong reference and `waiters`
// are weak ones, so a routine and its waiter do not keep each other alive.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { Frame, EndOfFrame, Seconds, UnscaledSeconds, Routine, Condition };

    void Await(Wait what, double until = 0) {
        wait = what;
        deadline = until;
        // The frame in which the wait began keeps IsDue from answering true again in that same
        // frame, even for a wait of zero seconds.
        since = Time::Frame();
    }
    bool IsTimed() const { return wait == Wait::Seconds || wait == Wait::UnscaledSeconds; }
    // Seconds past the deadline on the clock that the wait uses: a deadline of 9.2 read at 10
    // gives 0.8, and one still ahead gives a negative number.
    double Lateness() const { return (wait == Wait::Seconds ? Time::Now() : Time::Unscaled()) - deadline; }
    bool CanStep() const { return !hasEnded && !isPaused && !isStepping; }
    bool IsDue() const {
        if (!CanStep() || wait == Wait::EndOfFrame) return false;
        // No frame check here, so a waiter can go on in the same round in which the other routine
        // ended.
        if (wait == Wait::Routine) return awaited->hasEnded;
        if (wait == Wait::Condition) return since < Time::Frame() && condition.holds(condition.context);
        return since < Time::Frame() && (wait == Wait::Frame || Lateness() >= -Time::tolerance);
    }

    Wait wait = Wait::Frame;
    bool isPaused = false, isStepping = false, hasEnded = false;
    std::int64_t since = 0;
    double deadline = 0;
    FrameWhen condition{};
    std::optional<Routine> outermost;
    Routine::Frame innermost;
    Ref<Component> owner;
    std::shared_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.frame) return {};
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->innermost = routine.frame;
    // A plain pointer, needed before the first resume because each wait is written through it.
    state->innermost.promise().state = state.get();
    state->outermost = std::move(routine);
    routines.push_back(state);
    // Known to its owner before the first step, which may stop all of the owner's routines.
    std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.routines.push_back(RoutineHandle(state));
    Step(state);
    return RoutineHandle(state);
}

void RoutineScheduler::ResumeDue() {
    std::erase_if(routines, [](const auto& state) { return state->hasEnded; });
    // Steps only ever append, so an index stays good; what they append is not due before the next frame.
    // The list's memory is kept from frame to frame; a nested call finds it taken and starts one of its own.
    std::vector<std::shared_ptr<RoutineState>> timed = std::move(spareTimed);
    timed.clear();
    // The count is read once, so routines started during this loop are not visited by it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (!routines[i]->IsDue()) continue;
        // A copy, since Step takes a reference and a routine started within the step can make the
        // list reallocate.
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->IsTimed()) {
            timed.push_back(std::move(state));
        } else {
            Step(state);
        }
    }
    // Most overdue first: with deadlines 9.9 and 9.2 at time 10, the second goes first. Equal ones
    // keep their start order.
    std::ranges::stable_sort(timed, std::greater{}, [](const auto& state) { return state->Lateness(); });
    for (const auto& state : timed) {
        // Asked again, because a step before this one may have stopped or paused it.
        if (state->IsDue()) Step(state);
    }
    timed.clear();
    spareTimed = std::move(timed);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Collected before any step, so a routine that waits for the end of the frame again is not
    // resumed twice in one call.
    std::vector<std::shared_ptr<RoutineState>> due = std::move(spareDue);
    due.clear();
    for (const auto& state : routines) {
        if (state->wait == RoutineState::Wait::EndOfFrame) due.push_back(state);
    }
    for (const auto& state : due) {
        if (state->CanStep()) Step(state);
    }
    due.clear();
    spareDue = std::move(due);
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.hasEnded = true;
    // A coroutine cannot be destroyed while it runs. The mark is enough here: Step calls Stop
    // again once the coroutine has suspended.
    if (state.isStepping) return;
    // Taken out first: a guard's release may come back to stop this very routine.
    const Ref<Component> owner = std::move(state.owner);
    const std::optional<Routine> frames = std::exchange(state.outermost, std::nullopt);
    state.awaited.reset();
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& state) {
    state->awaited.reset();
    state->isStepping = true;
    state->innermost.resume();
    state->isStepping = false;

    const Routine::Frame frame = state->outermost->frame;
    // Read before Stop lets go of the frame. The outermost frame decides, since the end of a
    // nested one only hands control to its parent.
    const bool finished = frame.done();
    if (finished && frame.promise().failure) {
        Guarded("a routine", state->owner.Peek(), [&] { std::rethrow_exception(frame.promise().failure); });
    }
    if (finished || state->hasEnded) Stop(*state);
    // Whoever waits for a routine that was stopped instead finds that out in the next round.
    if (!finished) return;
    // Waiters go on at once, within the same call. One that is paused is passed over here and
    // becomes due in ResumeDue after it is resumed.
    for (const auto& weak : std::exchange(state->waiters, {})) {
        const std::shared_ptr<RoutineState> waiter = weak.lock();
        if (waiter && waiter->awaited == state && waiter->CanStep()) Step(waiter);
    }
}

bool RoutineHandle::IsRunning() const { return state && !state->hasEnded; }

bool RoutineHandle::IsPaused() const { return IsRunning() && state->isPaused; }

void RoutineHandle::Stop() {
    // A copy, since the routine's own clean-up may overwrite this handle.
    if (const std::shared_ptr<RoutineState> stopped = state) RoutineScheduler::Stop(*stopped);
}

void RoutineHandle::Pause() {
    if (state) state->isPaused = true;
}

// Deadlines do not move during a pause: a wait of 5 seconds, paused for 10, is due in the next
// round.
void RoutineHandle::Resume() {
    if (state) state->isPaused = false;
}

using Promise = Routine::promise_type;

Promise::Wait Promise::await_transform(NextFrame) {
    state->Await(RoutineState::Wait::Frame);
    return {};
}

Promise::Wait Promise::await_transform(EndOfFrame) {
    state->Await(RoutineState::Wait::EndOfFrame);
    return {};
}

Promise::Wait Promise::await_transform(Seconds wait) {
    // Negative seconds count as zero, which still means the next frame.
    state->Await(RoutineState::Wait::Seconds, Time::Now() + (wait.seconds > 0 ? wait.seconds : 0));
    return {};
}

Promise::Wait Promise::await_transform(UnscaledSeconds wait) {
    state->Await(RoutineState::Wait::UnscaledSeconds, Time::Unscaled() + (wait.seconds > 0 ? wait.seconds : 0));
    return {};
}

Promise::Wait Promise::await_transform(FrameWhen wait) {
    state->Await(RoutineState::Wait::Condition);
    state->condition = wait;
    return {};
}

Promise::Wait Promise::await_transform(const RoutineHandle& other) {
    if (!other.IsRunning()) {
        state->Await(RoutineState::Wait::Frame);
        // With nothing left to wait for, the routine need not suspend, unless it was itself
        // stopped or paused during this step. The frame wait above then lets a paused one continue
        // after Resume.
        return {.isOver = !state->hasEnded && !state->isPaused};
    }
    state->Await(RoutineState::Wait::Routine);
    state->awaited = other.state;
    other.state->waiters.push_back(state->weak_from_this());
    return {};
}

std::coroutine_handle<> Promise::CallChild::await_suspend(Frame parent) const noexcept {
    RoutineState& state = *parent.promise().state;
    // A stopped routine starts no child; control falls back to Step, which clears it away.
    if (state.hasEnded) return std::noop_coroutine();
    child.promise().state = &state;
    child.promise().parent = parent;
    return state.innermost = child;
}

void Promise::CallChild::await_resume() const {
    // A nested routine's exception surfaces in its parent, at the point of the call, where it can
    // be caught.
    if (child && child.promise().failure) std::rethrow_exception(child.promise().failure);
}

std::coroutine_handle<> Promise::ReturnToParent::await_suspend(Frame child) const noexcept {
    const Promise& promise = child.promise();
    // Without a parent this was the outermost frame, so control returns to Step, which finds it
    // done.
    if (!promise.parent || promise.state->hasEnded) return std::noop_coroutine();
    return promise.state->innermost = promise.parent;
}
