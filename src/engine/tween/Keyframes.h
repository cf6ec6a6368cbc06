#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/tween/Ease.h"

class Reader;

/// A value over time. In JSON: `[[time, value], [time, value, "Ease"], ...]`, where a key's ease shapes the way to it.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };

    Keyframes() = default;
    /// The keys are in the order of their times.
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    bool IsEmpty() const { return keys.empty(); }
    /// Holds the first and last values beyond their times; without keys it gives `fallback`.
    T Evaluate(float time, T fallback = {}) const;

    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

extern template class Keyframes<float>;
extern template class Keyframes<Color>;
