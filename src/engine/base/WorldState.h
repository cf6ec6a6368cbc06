#pragma once

#include <utility>

namespace Detail {
void AtWorldEnd(void (*cleanUp)());
void RunWorldEndCleanUps();
}  // namespace Detail

/// The one `T` of the running world: made on first use and dropped with the world.
/// Use it in place of a static variable, so that each test and each playtest run starts afresh.
template <class T>
T& WorldState() {
    static T* state = nullptr;
    if (!state) [[unlikely]] {
        state = new T();
        Detail::AtWorldEnd([] { delete std::exchange(state, nullptr); });
    }
    return *state;
}
