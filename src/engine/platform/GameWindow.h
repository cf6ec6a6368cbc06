#pragma once

#include <chrono>

#include "engine/platform/FirstPicture.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"

class World;
union SDL_Event;

/// The window that the game is played in, and the loop that runs a world in it.
class GameWindow {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        std::string icon;          ///< The name of a sprite, if any.
        std::string firstPicture;  ///< Of a sprite shown as soon as the window is, if any.
    };

    /// Sets the screen's size. Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit GameWindow(const Options& options);

    /// Steps the world at the frame rate that the game has set, asleep in between and paused while minimised, until
    /// the window is closed, a signal comes or the game asks to quit. Then it sends pause and quit.
    void Run(World& world);

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame(World& world);
    void SleepUntilNextFrame();
    void Handle(const SDL_Event& event);
    void FitScreen() const;

    Window::Video video;        ///< Before the picture's thread starts.
    FirstPicture firstPicture;  ///< Before the window, so as to be read while the window opens.
    Window window;
    FrameRenderer renderer;
    bool isClosing = false;
    bool isMinimised = false;
    Clock::time_point lastFrame;
    Clock::time_point nextFrame;
};
