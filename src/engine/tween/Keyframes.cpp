/*
 * Evaluates, reads and writes values keyed by time. Evaluate searches by halving, so it relies on
 * the order of times that ReadJson checks and the constructor leaves to its caller.
 */
#include "engine/tween/Keyframes.h"

#include "engine/types/Codec.h"

template <class T>
T Keyframes<T>::Evaluate(float time, T fallback) const {
    if (keys.empty()) return fallback;
    // Finds the first key later than the time, so among keys that share a time the last one wins:
    // with keys at 0, 1, 1 and 2, time 1 gives the value of the second key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    // The time is at or after the previous key and before the next, so the span between them is
    // never 0.
    return LerpUnclamped(previous.value, next->value,
                         ApplyEase(next->ease, InverseLerp(previous.time, next->time, time)));
}

template <class T>
void Keyframes<T>::ReadJson(const Json& json, Reader& reader) {
    keys.clear();
    for (const Json& item : json.Items()) {
        if (item.Size() < 2 || item.Size() > 3) reader.Fail("a key is [time, value] or [time, value, ease]");
        Key key{.time = item[0].AsFloat()};
        Codec<T>::Read(key.value, item[1], reader);
        if (item.Size() == 3) Codec<Ease>::Read(key.ease, item[2], reader);
        if (!keys.empty() && key.time < keys.back().time) reader.Fail("the keys are not in the order of their times");
        keys.push_back(key);
    }
}

template <class T>
Json Keyframes<T>::ToJson() const {
    Json json = Json::Array();
    for (const Key& key : keys) json.Push(Json::Array({key.time, ::ToJson(key.value), EnumName(key.ease)}));
    return json;
}

template class Keyframes<float>;
template class Keyframes<Color>;
