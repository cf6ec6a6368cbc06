#pragma once

#include <functional>

namespace ActionExtensions {

/// Calls a callback if it is set. An `Event` needs no such test: raise it.
template <class... Parameters, class... Arguments>
void SafeInvoke(std::function<void(Parameters...)> action, Arguments&&... arguments) {
    // The callback is a copy, so it may clear or replace the field that it came from.
    if (action) {
        action(std::forward<Arguments>(arguments)...);
    }
}

}  // namespace ActionExtensions
