#pragma once

/// The developer tools, which only a development build keeps: main puts them into the game before its first scene.
namespace Devtools {
void Install();
}  // namespace Devtools
