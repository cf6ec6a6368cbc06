/*
 * Steps a coroutine on request and keeps its latest status. Advance resumes the frame, and the
 * promise writes what was yielded or returned into its owner. Dispose destroys the frame.
 */
#include "core/tasks/StatusRoutine.h"

#include <stdexcept>

namespace Quarvel::Core {

void IStatusRoutine::Reset() { throw std::logic_error("Resetting a routine is not supported"); }

StatusRoutine StatusRoutine::promise_type::get_return_object() {
    return {std::coroutine_handle<promise_type>::from_promise(*this), *this};
}

std::suspend_always StatusRoutine::promise_type::yield_value(TaskEnumeratorStatus status) {
    owner->current = std::move(status);
    return {};
}

void StatusRoutine::promise_type::return_value(TaskEnumeratorStatus status) { owner->current = std::move(status); }

// The source gives up its frame, so that only one of the two destroys it.
StatusRoutine::StatusRoutine(StatusRoutine&& other) noexcept
    : frame(std::exchange(other.frame, nullptr)), promise(other.promise), current(std::move(other.current)) {}

bool StatusRoutine::Advance() {
    if (!frame || frame.done() || isStepping) {
        return false;
    }
    // Set on each step, as the routine may have moved since the last one.
    promise->owner = this;
    isStepping = true;
    try {
        frame.resume();
    } catch (...) {
        // Cleared first, or Dispose would keep the frame.
        isStepping = false;
        Dispose();
        throw;
    }
    isStepping = false;
    if (isDisposed) {
        Dispose();
    }
    // The step that reaches co_return counts too: one co_yield and a co_return give true, true,
    // then false.
    return true;
}

void StatusRoutine::Dispose() {
    isDisposed = true;
    // A routine that is given up from inside its own step keeps its frame until that step is over.
    if (frame && !isStepping) {
        std::exchange(frame, nullptr).destroy();
    }
}

}  // namespace Quarvel::Core
