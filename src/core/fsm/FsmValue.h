#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "engine/base/WorldState.h"

/// A value that states share by name; each `T` has names of its own.
template <class T>
class FsmValue {
public:
    static FsmValue& Global(const std::string& id) { return WorldState<Globals>().byId[id]; }

    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    /// Despite its name, true when there is a value; a number or a flag always has one.
    bool IsNone() const {
        if constexpr (requires { value == nullptr; }) {
            return value != nullptr;
        } else {
            return true;
        }
    }

private:
    struct Globals {
        std::map<std::string, FsmValue> byId;
    };

    T value{};
};
