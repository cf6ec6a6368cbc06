#pragma once

#include "engine/world/Component.h"

/// What the platform says of another music player: here, that there is none.
namespace IPodPlayerEventsBinding {
inline bool IsIPodPlaying() { return false; }
inline float HardwareVolume() { return 0; }
}  // namespace IPodPlayerEventsBinding

/// Would watch for another music player. This platform reports none, so it removes itself as it wakes.
class IPodPlayerEventsHandler : public Component {
public:
    static inline Event<bool> OnIPodPlayStateChanged;
    static inline Event<> OnIPodPlayStatusChecked;

    /// Always empty, since none stays to be registered.
    static Ref<IPodPlayerEventsHandler> Instance();

    void CheckPlayStatus();

private:
    void OnWake() override { RemoveComponent(); }

    bool isIPodPlaying = false;
};
