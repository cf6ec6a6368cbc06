#pragma once

#include <algorithm>
#include <functional>

/// Setters that answer, and tell `changedFunc`, whether the value changed. Without `forceCheck`, a new value equal to
/// the current one is not held to the bounds.
namespace Quarvel::Core::CoreValidator {

using ChangedFunc = std::function<void()>;

template <class T>
bool Different(T& curValue, const T& newValue, const ChangedFunc& changedFunc = {}) {
    if (curValue == newValue) {
        return false;
    }
    curValue = newValue;
    if (changedFunc) {
        changedFunc();
    }
    return true;
}

template <class T>
bool Clamp(T& curValue, const T& newValue, const T& min, const T& max, const ChangedFunc& changedFunc = {},
           bool forceCheck = false) {
    return (forceCheck || newValue != curValue) &&
           Different(curValue, std::min(std::max(newValue, min), max), changedFunc);
}

template <class T>
bool Floor(T& curValue, const T& newValue, const T& min, const ChangedFunc& changedFunc = {}, bool forceCheck = false) {
    return (forceCheck || newValue != curValue) && Different(curValue, std::max(newValue, min), changedFunc);
}

template <class T>
bool Ceil(T& curValue, const T& newValue, const T& max, const ChangedFunc& changedFunc = {}, bool forceCheck = false) {
    return (forceCheck || newValue != curValue) && Different(curValue, std::min(newValue, max), changedFunc);
}

}  // namespace Quarvel::Core::CoreValidator
