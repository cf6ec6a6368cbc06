#pragma once

/// The keys that the game and its developer tools react to.
enum class Key {
    Escape,
    Enter,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    LeftControl,
    LeftAlt,
    Digit2,
    Digit3,
    Digit4,
    F1,
    F2,
    F3,
    F4,
    Count
};

enum class MouseButton { Left, Right, Count };
