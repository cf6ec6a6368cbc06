#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "engine/input/Key.h"
#include "engine/input/StandInFingers.h"

/// What lies between `RawInput` and `Input`: the devices' reports, and the frame's view of them.
class InputState {
public:
    struct MouseMove {
        Vec2 position;
    };
    struct MouseClick {
        MouseButton button;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    struct FingerChange {
        int id;
        Vec2 position;
        bool down;
    };
    struct TextEntry {
        std::string text;
    };
    struct FocusLoss {};
    using Report = std::variant<MouseMove, MouseClick, WheelTurn, KeyChange, FingerChange, TextEntry, FocusLoss>;

    /// Keys or buttons, as they are now and as they were a frame ago.
    template <class Id>
    class Switches {
    public:
        bool IsHeld(Id id) const { return now[Index(id)]; }
        bool Changed(Id id) const { return now[Index(id)] != before[Index(id)]; }
        bool WasPressed(Id id) const { return Changed(id) && IsHeld(id); }
        bool WasReleased(Id id) const { return Changed(id) && !IsHeld(id); }
        void Set(Id id, bool down) { now[Index(id)] = down; }
        void BeginFrame() { before = now; }

    private:
        static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

        std::bitset<static_cast<std::size_t>(Id::Count)> now, before;
    };

    void Add(const Report& report) { reports.push_back(report); }
    /// Takes in the waiting reports. One that would undo a change of this frame waits for the next, so that even the
    /// quickest click is seen going down and coming up.
    void BeginFrame(float seconds);
    /// Lets this frame's wheel turn pinch.
    void PinchWithWheel() { pinch.Turn(wheelNotches); }

    TouchTracker touches;
    Switches<Key> keys;
    Switches<MouseButton> buttons;
    Vec2 pointer{0};
    float wheelNotches = 0;
    std::string typed;  ///< in this frame

private:
    // Each answers false when the report has to wait.
    bool Apply(const MouseMove& move);
    bool Apply(const MouseClick& click);
    bool Apply(const WheelTurn& turn);
    bool Apply(const KeyChange& change);
    bool Apply(const FingerChange& change);
    bool Apply(const TextEntry& entry);
    bool Apply(const FocusLoss& loss);

    void FollowFirstFinger();
    int FingersByKey() const;

    std::deque<Report> reports;
    WheelPinch pinch;
};
