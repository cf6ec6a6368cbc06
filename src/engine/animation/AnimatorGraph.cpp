/*
 * Turns an animator's JSON into states and transitions that refer to each other by index. ReadJson
 * reads the shorthand into the source types, fills the states, and only then resolves the
 * transitions, because FindState can find a name only once its state is in the list. From the
 * resolved transitions it derives the sorted parameter list, then each condition's index into that
 * list, and last the transitions that may leave each state. Each of these steps reads what the one
 * before left in the members, so their order matters.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/types/TypeBuilder.h"

namespace {

// `when` and `next` are short for transitions: `when` makes one from any state into this one,
// `next` makes one from this state that waits for its end.
struct StateSource {
    static void Describe(TypeBuilder<StateSource>& type) {
        type.Field("clip", &StateSource::clip)
            .Field("speed", &StateSource::speed)
            .Field("when", &StateSource::when)
            .Field("next", &StateSource::next);
    }

    AssetRef<Clip> clip;
    float speed = 1;
    Json when;
    Json next;
};

struct TransitionSource {
    static void Describe(TypeBuilder<TransitionSource>& type) {
        type.Field("from", &TransitionSource::from)
            .Field("to", &TransitionSource::to)
            .Field("when", &TransitionSource::when)
            .Field("after", &TransitionSource::after)
            .Field("fade", &TransitionSource::fade);
    }

    Json from;
    Json to;
    Json when;
    // Optional, so that a written 0 can be told from no value at all, for which Resolve picks a
    // default.
    std::optional<float> after;
    std::optional<float> fade;
};

struct GraphSource {
    static void Describe(TypeBuilder<GraphSource>& type) {
        type.Field("states", &GraphSource::states)
            .Field("transitions", &GraphSource::transitions)
            .Field("fade", &GraphSource::fade)
            .Field("returnToRest", &GraphSource::returnToRest);
    }

    Json states = Json::Object();
    std::vector<TransitionSource> transitions;
    float fade = 0;
    bool returnToRest = false;
};

/// Nothing, one value or a list of them.
std::vector<Json> ListOf(const Json& json) {
    if (json.IsNull()) return {};
    return json.IsArray() ? json.Items() : std::vector<Json>(1, json);
}

StateSource ReadState(const Json& json, Reader& reader) {
    StateSource state;
    // A bare value is short for an object with just a clip, so "idle": "hero_idle" reads like
    // "idle": {"clip": "hero_idle"}.
    Codec<StateSource>::Read(state, json.IsObject() ? json : Json::Object({{"clip", json}}), reader);
    // State::Length divides by the speed, so 0 must not get through.
    if (state.speed <= 0) reader.Fail("the speed must be above 0");
    return state;
}

// A string becomes a condition without a value; an object gives one condition per member, with a
// bool stored as 0 or 1. ["jump", {"grounded": true}] becomes jump without a value and grounded
// with 1.
std::vector<AnimatorGraph::Condition> ReadConditions(const Json& json) {
    std::vector<AnimatorGraph::Condition> conditions;
    for (const Json& item : ListOf(json)) {
        if (item.IsString()) {
            conditions.push_back({.parameter = item.AsString()});
            continue;
        }
        for (const auto& [parameter, value] : item.Members()) {
            conditions.push_back({parameter, value.IsBool() ? static_cast<int>(value.AsBool()) : value.AsInt()});
        }
    }
    return conditions;
}

AnimatorGraph::Transition Resolve(const TransitionSource& source, const AnimatorGraph& graph, float defaultFade) {
    const auto stateNamed = [&](const Json& name) {
        const std::optional<int> state = graph.FindState(name.AsString());
        if (!state) throw std::runtime_error("there is no state " + name.Dump());
        return *state;
    };
    // Without an `after`, a transition that has no `when` waits for the normalised time 1, the end
    // of the state, while one with a `when` gets 0 and need not wait.
    AnimatorGraph::Transition transition{.to = stateNamed(source.to),
                                         .conditions = ReadConditions(source.when),
                                         .after = source.after.value_or(source.when.IsNull() ? 1 : 0),
                                         .fade = source.fade.value_or(defaultFade)};
    // With no `from` in the source the list stays empty, which stands for any state.
    for (const Json& name : ListOf(source.from)) transition.from.push_back(stateNamed(name));
    return transition;
}

}  // namespace

void AnimatorGraph::ReadJson(const Json& json, Reader& reader) {
    GraphSource source;
    Codec<GraphSource>::Read(source, json, reader);
    if (source.states.Size() == 0) reader.Fail("an animator needs a state");
    returnToRest = source.returnToRest;

    // Drops the unnamed state that a new graph holds, so that the indices count only the states of
    // the source.
    states.clear();
    std::vector<TransitionSource> endings;
    for (const Json::Member& member : source.states.Members()) {
        reader.At("states/" + member.key, [&] {
            const StateSource state = ReadState(member.value, reader);
            states.push_back({member.key, state.clip, state.speed});
            if (!state.when.IsNull()) source.transitions.push_back({.to = member.key, .when = state.when});
            if (!state.next.IsNull()) endings.push_back({.from = member.key, .to = state.next});
        });
    }
    // The first transition that can be taken wins, so the order is the priority: the listed ones,
    // then those from a state's `when`, then those from `next`.
    source.transitions.insert(source.transitions.end(), endings.begin(), endings.end());
    // Runs after the loop over the states, as a transition may name a state that is written
    // further down.
    reader.At("transitions", [&] {
        for (const TransitionSource& transition : source.transitions)
            transitions.push_back(Resolve(transition, *this, source.fade));
    });
    parameters.clear();
    for (const Transition& transition : transitions) {
        for (const Condition& condition : transition.conditions) parameters.push_back(condition.parameter);
    }
    std::sort(parameters.begin(), parameters.end());
    parameters.erase(std::unique(parameters.begin(), parameters.end()), parameters.end());
    for (Transition& transition : transitions) {
        // Only now are the indices final, after sorting and removing duplicates: run, jump, run
        // becomes jump, run, and run gets 1. The lookup cannot come back empty, since the list was
        // collected from these same conditions.
        for (Condition& condition : transition.conditions) condition.index = *FindParameter(condition.parameter);
    }
    transitionsFrom.assign(states.size(), {});
    // Going through the transitions on the outside keeps each state's list in order of priority.
    // With three states, transition 0 from any and transition 1 from state 2, the lists are {0},
    // {0} and {0, 1}.
    for (int index = 0; index < static_cast<int>(transitions.size()); ++index) {
        for (int state = 0; state < static_cast<int>(states.size()); ++state) {
            const std::vector<int>& from = transitions[index].from;
            if (from.empty() || std::ranges::find(from, state) != from.end()) transitionsFrom[state].push_back(index);
        }
    }
}

std::optional<int> AnimatorGraph::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) return std::nullopt;
    return static_cast<int>(state - states.begin());
}

std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    // Needs the parameters sorted. lower_bound gives the first name that is not less, which may be
    // a different one, hence the comparison after it.
    const auto parameter = std::lower_bound(parameters.begin(), parameters.end(), name, std::less<>{});
    if (parameter == parameters.end() || *parameter != name) return std::nullopt;
    return static_cast<int>(parameter - parameters.begin());
}
