#pragma once

#include "devtools/debugger/IConsole.h"
#include "engine/base/Math.h"

namespace Quarvel::Vantle::Debugger {

/// Lays out the console's rows inside a scroll view: only those near the visible part are drawn, the rest cost their
/// height in empty space.
class ConsoleDrawer {
public:
    /// How far beyond the visible part rows are still drawn.
    static constexpr float _kPadding = 15.0f;

    /// `height` is how far the rows reach beyond the window's height.
    static void Draw(IConsole& console, bool wrapContent, Vec2 scrollPos, const Rect& windowRect, float& height);
};

}  // namespace Quarvel::Vantle::Debugger
