/*
 * Queues delayed calls and deferred destructions and runs those whose deadline has passed.
 * Cancelling a call only empties its owner; the entry is swept out at the start of the next
 * RunDueCalls. Both run methods allow for their callbacks or hooks adding to the queues meanwhile.
 */
#include "engine/world/Timers.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"

namespace {
double DeadlineAfter(float delay) { return Time::Now() + (delay > 0 ? delay : 0); }
bool HasPassed(double deadline) { return deadline <= Time::Now() + Time::tolerance; }
}  // namespace

// An empty name matches any call of the owner, and a cancelled call matches nothing.
bool Timers::Call::Matches(const Component& component, std::string_view wanted) const {
    return owner && owner == &component && (wanted.empty() || name == wanted);
}

void Timers::AddCall(Component& owner, float delay, std::optional<float> period, Callback callback,
                     std::string_view name) {
    if (!callback) return;
    calls.push_back(std::make_shared<Call>(
        Call{owner, DeadlineAfter(delay), Time::Frame(), period, std::move(callback), std::string(name)}));
}

void Timers::CancelCalls(const Component& owner, std::string_view name) {
    for (const auto& call : calls) {
        if (call->Matches(owner, name)) call->owner = nullptr;
    }
}

bool Timers::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->Matches(owner, name); });
}

void Timers::RunDueCalls() {
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
    // Shared with the queue, so a cancellation made by one callback reaches the calls still
    // waiting here.
    std::vector<std::shared_ptr<Call>> due;
    for (const auto& call : calls) {
        if (call->madeInFrame < Time::Frame() && HasPassed(call->deadline)) due.push_back(call);
    }
    std::ranges::stable_sort(due, {}, &Call::deadline);
    for (const auto& call : due) {
        const Component* owner = call->owner.Get();
        if (!owner) continue;
        if (call->period) {
            // Counts from the old deadline to keep a steady beat, but skips missed beats: deadline
            // 10 with period 2 gives 12 at time 11, and 15 at time 15.
            call->deadline = std::max(call->deadline + *call->period, Time::Now());
        } else {
            // Cleared before the callback runs, so HasCall no longer reports it there.
            call->owner = nullptr;
        }
        Guarded("a delayed call", owner, call->callback);
    }
}

void Timers::DestroyLater(SceneObject& object, float delay) {
    destructions.push_back({object, nullptr, DeadlineAfter(delay)});
}

void Timers::RemoveLater(Component& component) { destructions.push_back({nullptr, component, Time::Now()}); }

void Timers::RunDueDestructions() {
    for (std::size_t i = 0; i < destructions.size(); ++i) {
        if (!HasPassed(destructions[i].deadline)) continue;
        // Copied, because a hook may add an entry and move the vector's storage. The loop rereads
        // the size, so such additions are reached in this same pass if due.
        const Destruction due = destructions[i];
        if (due.object) due.object->DestroyNow();
        if (due.component) due.component->RemoveComponentNow();
    }
    std::erase_if(destructions, [](const Destruction& entry) { return !entry.object && !entry.component; });
}
