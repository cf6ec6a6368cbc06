#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

/// A window with an OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen,  ///< Never shown, and needs no display.
    };

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, Mode mode);

    void SetIcon(const Bitmap& icon);
    /// In pixels, which on a dense display are more than the points that the mouse moves in.
    glm::ivec2 PixelSize() const;
    /// From points, counted from the top left, to pixels counted from the bottom left.
    Vec2 ToPixels(Vec2 point) const;
    void Swap();

    /// Keeps the video driver running; each window holds it, and it may be started earlier too. Starting it may fork
    /// a helper process of the system's, so it must start before any thread of the game's: a child forked while
    /// another thread holds a lock of the allocator's would wait on that lock forever.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
