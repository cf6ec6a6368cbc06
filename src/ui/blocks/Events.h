#pragma once

#include <map>

#include "engine/base/Log.h"
#include "engine/world/Component.h"

/// Base of the receivers that turn the messages of blocks into calls of their controllers. A message's text is a list
/// of pairs, as in "target=Intro, block=Door".
class Events : public Component {
public:
    using Values = std::map<std::string, std::string>;

    /// Each piece is "key=value"; one that is not is skipped with a warning.
    static Values CreateDictionary(const std::vector<std::string>& pieces);

    /// The first component of that class, below the root of this receiver's tree, whose object has that name.
    template <class T>
    Ref<T> GetTarget(std::string_view name);
    /// Reads the pairs of `parameters` into `values`, and finds the target that they name.
    template <class T>
    Ref<T> GetTargetAndValues(std::string_view parameters, Values& values);

    SceneObject& CachedTransform();

protected:
    /// For a receiver's operation: the controller that the parameters name, with the name of the block in `block`, or
    /// none with the error logged that names the operation (as "Event_PlaySound(") and the parameters.
    template <class T>
    Ref<T> GetTargetAndBlock(std::string_view operation, std::string_view parameters, std::string_view noBlock,
                             Values& values, std::string& block);

private:
    static Values ParseParameters(std::string_view parameters);

    Ref<SceneObject> cachedTransform;
};

template <class T>
Ref<T> Events::GetTarget(std::string_view name) {
    for (const Ref<T>& candidate : CachedTransform().Root().GetComponentsInChildren<T>(Search::IncludeInactive)) {
        if (candidate->Object().Name() == name) return candidate;
    }
    return nullptr;
}

template <class T>
Ref<T> Events::GetTargetAndValues(std::string_view parameters, Values& values) {
    values = ParseParameters(parameters);
    const auto target = values.find("target");
    return target == values.end() ? nullptr : GetTarget<T>(target->second);
}

template <class T>
Ref<T> Events::GetTargetAndBlock(std::string_view operation, std::string_view parameters, std::string_view noBlock,
                                 Values& values, std::string& block) {
    const Ref<T> controller = GetTargetAndValues<T>(parameters, values);
    if (!controller) {
        Log::Error("{}{}) does not contain target parameter or target not found. Ignoring event.", operation,
                   parameters);
        return nullptr;
    }
    const auto named = values.find("block");
    if (named == values.end()) {
        Log::Error("{}{}{}", operation, parameters, noBlock);
        return nullptr;
    }
    block = named->second;
    return controller;
}
