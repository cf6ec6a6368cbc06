#pragma once

#include <optional>

#include "engine/animation/Clip.h"

/// The states of an animator, each with a clip, and the transitions between them (docs/content.md).
class AnimatorGraph : public Asset {
public:
    static constexpr std::string_view kind = "animator";

    struct State {
        /// Seconds at its speed.
        float Length() const { return clip ? clip->Length() / speed : 0; }

        std::string name;
        AssetRef<Clip> clip;  ///< May be null.
        float speed = 1;
    };

    /// Holds when the trigger is set or, with a value, when the bool or int parameter has that value.
    struct Condition {
        std::string parameter;
        std::optional<int> value;
        int index = 0;  ///< Of the parameter in `parameters`.
    };

    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< The normalised time that the state must have reached.
        float fade = 0;
    };

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const { return Name(); }

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    /// Never empty; the first is the one that it starts in.
    std::vector<State> states{1};
    /// The first that can be taken is.
    std::vector<Transition> transitions;
    /// For each state, the indices of the transitions that may leave it, in order: those from any state and its own.
    std::vector<std::vector<int>> transitionsFrom;
    /// Whatever the new state's clip does not drive goes back to how it was before any did.
    bool returnToRest = false;
    /// Every parameter that a condition asks about, in order of name, so that an animator keeps their values by index.
    std::vector<std::string> parameters;
};
