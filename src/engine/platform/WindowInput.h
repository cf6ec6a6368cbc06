#pragma once

class Window;
union SDL_Event;

/// Passes what the mouse, the keys and the fingers do on to the input layer, and ignores every other event.
void ForwardInput(const SDL_Event& event, const Window& window);
