/*
 * Advances a state graph once per animation frame: it tries at most one transition, moves the
 * clocks, poses the active state's clip through `runner` and then calls the clip's events. Once a
 * clip that does not repeat is over and no transition can open without a change of parameter or
 * state, the animator rests, and `PassTime` makes up the clocks later. `SetInteger`, `Play` and
 * `SetStateSpeed` therefore call `Stir` before they change anything, so that the owed time passes
 * under the old values.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Animator, Component);

namespace {
constexpr float animatorTolerance = Time::tolerance;
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("graph", &Animator::graph).Field("speed", &Animator::speed).Method("SetTrigger", &Animator::FireTrigger);
}

void Animator::SetInteger(std::string_view name, int value) {
    Stir();
    const std::optional<int> index = graph ? graph->FindParameter(name) : std::nullopt;
    if (!index) {
        otherParameters.insert_or_assign(std::string(name), value);
        return;
    }
    // The list grows on the first write; until then `ValueAt` reads a missing entry as 0.
    if (*index >= static_cast<int>(values.size())) values.resize(graph->parameters.size());
    values[*index] = value;
    ++valueChanges;
}

int Animator::GetInteger(std::string_view name) const {
    if (const std::optional<int> index = graph ? graph->FindParameter(name) : std::nullopt) return ValueAt(*index);
    const auto parameter = otherParameters.find(name);
    return parameter == otherParameters.end() ? 0 : parameter->second;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!HasState(stateName)) return Log::Error("[{}] There is no state \"{}\"", DebugName(), stateName);
    Stir();
    Enter(*graph->FindState(stateName), 0);
    // With a clip of 2 seconds, 0.25 sets the clock to 0.5. As that is not 0, the next frame
    // leaves out the events at the clip's very start.
    if (const AssetRef<Clip>& clip = graph->states[active.state].clip) active.time = normalizedTime * clip->Length();
}

std::vector<AssetRef<Clip>> Animator::Clips() const {
    std::vector<AssetRef<Clip>> clips;
    if (!graph) return clips;
    for (const AnimatorGraph::State& state : graph->states) {
        if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

void Animator::SetStateSpeed(std::string_view stateName, float value) {
    if (!HasState(stateName)) return Log::Error("[{}] There is no state \"{}\"", DebugName(), stateName);
    // Written this way round, the test refuses NaN too. `InfoOf` divides by this speed, so 0 must
    // not get in.
    if (!(value > 0))
        return Log::Error("[{}] The speed of \"{}\" must be above 0, not {}", DebugName(), stateName, value);
    Stir();
    stateSpeeds.insert_or_assign(*graph->FindState(stateName), value);
}

float Animator::StateSpeed(std::string_view stateName) const {
    const std::optional<int> state = graph ? graph->FindState(stateName) : std::nullopt;
    return state ? SpeedOf(*state) : 0;
}

float Animator::SetSpeedOf(int state) const {
    const auto set = stateSpeeds.find(state);
    return set == stateSpeeds.end() ? graph->states[state].speed : set->second;
}

void Animator::OnDisable() {
    // The owed time must be handed over before the cursors are cleared, or it would be added to
    // the fresh ones.
    Animated::OnDisable();
    runner.Interrupt();
    if (Object().IsActive()) return;
    values.clear();
    // State 0 may be the one last found closed; the new count has its transitions tried again.
    ++valueChanges;
    otherParameters.clear();
    active = leaving = {};
    hasEntered = false;
}

void Animator::Animate(float seconds) {
    if (!graph) return;
    if (!hasEntered) Enter(0, 0);
    if (!AreTransitionsClosed()) TakeTransition();

    seconds *= speed;
    const float before = active.time;
    active.time += seconds * SpeedOf(active.state);
    leaving.time += seconds * SpeedOf(leaving.state);
    if (isPosed) {
        // Until a parameter or the state changes, each frame would only move the clocks on, as `PassTime` does.
        if (AreTransitionsClosed()) Rest();
        return;
    }

    const AnimatorGraph::State& state = graph->states[active.state];

    const int run = runner.Run();
    // One frame's end is the next one's start, as both are the clock plus the tolerance, so the
    // stretches searched for events neither overlap nor leave a gap.
    const float after = active.time + animatorTolerance;
    const WrapMode wrap = state.clip ? state.clip->wrap : WrapMode::Once;
    const bool includesStart = std::exchange(isAtStart, false) && before == 0;
    runner.AdvanceFade(seconds);
    // The fade is advanced before this test, because a pose written during a fade does not count
    // as the last one.
    isPosed = wrap == WrapMode::Once && !runner.IsFading() && NormalizedTime(active) >= 1;
    runner.Pose(isPosed ? after : active.time, wrap);
    if (runner.Run() == run)
        runner.CallEvents(Object(), includesStart ? ClipRunner::beforeStart : before + animatorTolerance, after, wrap);
}

// The same steps as `Animate`'s, frame by frame, so that the clocks come to the same bits.
void Animator::PassTime(std::span<const float> frameSeconds) const {
    const float activeSpeed = SpeedOf(active.state);
    const float leavingSpeed = SpeedOf(leaving.state);
    for (float seconds : frameSeconds) {
        seconds *= speed;
        active.time += seconds * activeSpeed;
        leaving.time += seconds * leavingSpeed;
    }
}

AnimatorStateInfo Animator::InfoOf(const Cursor& cursor) const {
    if (!graph) return {};
    const AnimatorGraph::State& state = graph->states[cursor.state];
    // A clip of 3 seconds at speed 1.5 lasts 2. The normalized time needs no such division, as the
    // cursor already counts seconds of the clip.
    const float length = state.clip ? state.clip->Length() / SpeedOf(cursor.state) : 0;
    return {state.name, length, NormalizedTime(cursor)};
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return graph ? graph->states[(IsInTransition() ? leaving : active).state].name : none;
}

/// A state with nothing to play is over as soon as it is entered.
float Animator::NormalizedTime(const Cursor& cursor) const {
    const AssetRef<Clip>& clip = graph->states[cursor.state].clip;
    return clip && clip->Length() > 0 ? (cursor.time + animatorTolerance) / clip->Length() : 1;
}

bool Animator::CanTake(const AnimatorGraph::Transition& transition) const {
    using Condition = AnimatorGraph::Condition;
    if (transition.from.empty()) {
        // Only a trigger restarts the state that it is in: a bool or int would do so on every frame.
        const bool hasTrigger =
            std::ranges::any_of(transition.conditions, [](const Condition& test) { return !test.value; });
        if (transition.to == active.state && !hasTrigger) return false;
    } else if (std::ranges::find(transition.from, active.state) == transition.from.end()) {
        return false;
    }
    // `after` is a share of the clip: 0.75 of 2 seconds opens at 1.5. A state without a clip
    // counts as over at once, so `isAtStart` holds the transition back until the state has had a
    // frame.
    if (transition.after > 0 && (isAtStart || NormalizedTime(active) < transition.after)) return false;
    // A condition without a value is a trigger, which must stand at 1.
    return std::ranges::all_of(transition.conditions,
                               [this](const Condition& test) { return ValueAt(test.index) == test.value.value_or(1); });
}

void Animator::TakeTransition() {
    // A graph that was never read has no transitions.
    if (active.state >= static_cast<int>(graph->transitionsFrom.size())) return;
    if (AreTransitionsClosed()) return;
    bool waitsForTime = false;
    // When several transitions are open, the first in this list is taken.
    for (const int index : graph->transitionsFrom[active.state]) {
        const AnimatorGraph::Transition& transition = graph->transitions[index];
        waitsForTime |= transition.after > 0;
        if (!CanTake(transition)) continue;
        // Only triggers are used up; bools and ints keep their values.
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            if (!condition.value && condition.index < static_cast<int>(values.size())) values[condition.index] = 0;
        }
        ++valueChanges;
        return Enter(transition.to, transition.fade);
    }
    closed = {};
    // If one of them has an `after`, the clock alone could open it without any change to `values`,
    // so nothing is recorded and the next frame tries again.
    if (!waitsForTime) closed = {graph.get(), active.state, valueChanges};
}

void Animator::Enter(int state, float fadeSeconds) {
    // The old state's clock goes on in `leaving`, which `CurrentState` reports during a fade.
    leaving = std::exchange(active, {.state = state});
    hasEntered = isAtStart = true;
    isPosed = false;
    using enum ClipRunner::Leftovers;
    runner.Start(Object(), graph->states[state].clip, fadeSeconds, graph->returnToRest ? ReturnToRest : Stay);
}
