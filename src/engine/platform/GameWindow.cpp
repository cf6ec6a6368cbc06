/*
 * Opens the game's window with one picture in it, then runs a world until the window closes or the
 * game asks to quit. Each turn of the loop first empties SDL's event queue through Handle, which
 * keeps the closing and minimised flags and passes the event on as input. Then it either steps,
 * draws and swaps one frame and sleeps until the next is due, or dozes while minimised.
 */
#include "engine/platform/GameWindow.h"

#include <SDL.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Sprite.h"
#include "engine/world/World.h"

namespace {

constexpr int minimisedPollMilliseconds = 200;

bool BringsBack(const SDL_WindowEvent& change) {
    return change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_MAXIMIZED ||
           change.event == SDL_WINDOWEVENT_FOCUS_GAINED;
}

}  // namespace

GameWindow::GameWindow(const Options& options)
    : video(options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed),
      firstPicture(options.firstPicture, options.size),
      window(options.title, options.size, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed) {
    FitScreen();
    // Without it the window would stand blank while the first scene loads. Missing data is told of later.
    if (const std::optional<Bitmap> picture = firstPicture.Take()) {
        renderer.DrawPicture(*picture);
        renderer.Present();
        window.Swap();
    }
    if (!options.icon.empty()) {
        if (const AssetRef<Sprite> icon = Assets::Load<Sprite>(options.icon)) {
            window.SetIcon(icon->GetTexture()->Pixels());
        }
    }
}

void GameWindow::Run(World& world) {
    lastFrame = nextFrame = Clock::now();
    while (!World::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
        if (isClosing) break;
        world.SetPaused(isMinimised);
        if (isMinimised) {
            // Given null, SDL leaves the event in its queue, so the poll above still gets to
            // handle it.
            SDL_WaitEventTimeout(nullptr, minimisedPollMilliseconds);
            // Keeps the time spent minimised out of the first step after the window comes back.
            lastFrame = Clock::now();
        } else {
            RunFrame(world);
            SleepUntilNextFrame();
        }
    }
    world.Quit();
}

void GameWindow::RunFrame(World& world) {
    // Asked anew for each frame, since the player may resize the window.
    FitScreen();
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
    world.Step(elapsed.count(), [this] {
        renderer.Draw();
        renderer.Present();
        window.Swap();
    });
}

// Deadlines follow one another, so that oversleeping does not add up; time lost in a stall is not made up for.
void GameWindow::SleepUntilNextFrame() {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
    // With a period of 16 ms, a deadline of 100 is followed by 116; if it is already 150 by then,
    // the next deadline is 150 and the sleep ends at once.
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void GameWindow::Handle(const SDL_Event& event) {
    // SDL reports SIGINT and SIGTERM as it does the closing of the window.
    if (event.type == SDL_QUIT) {
        isClosing = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        isMinimised = true;
    } else if (event.type == SDL_WINDOWEVENT && BringsBack(event.window)) {
        isMinimised = false;
    }
    ForwardInput(event, window);
}

void GameWindow::FitScreen() const {
    const glm::ivec2 size = window.PixelSize();
    Screen::SetSize(size.x, size.y);
}
