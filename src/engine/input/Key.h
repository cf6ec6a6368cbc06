#pragma once

/// The keys that the game and its developer tools react to. Typed text comes apart from them, as `Input::TypedText`.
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
    Backspace,
    Delete,
    Home,
    End,
    L,
    Count
};

enum class MouseButton { Left, Right, Count };
