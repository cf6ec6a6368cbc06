/*
 * Starts SDL's video driver, opens a window with its OpenGL ES 3 context, and converts the
 * window's points to pixels. A window's members are destroyed in reverse order, so the context
 * goes before the SDL window, and its hold on the driver goes last. SDL counts the holds on its
 * video subsystem, so a Video made earlier can overlap with the window's own.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

Uint32 FlagsFor(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Window::Mode::Fullscreen ? shown | SDL_WINDOW_FULLSCREEN_DESKTOP : shown;
}

// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
const char* DriversThatShow() { return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM"; }

}  // namespace

Window::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // This priority beats the SDL_VIDEODRIVER variable too, unlike the plain hint in the other
        // branch.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events of this window, so signals must not be turned into them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversThatShow());
    }
    // Otherwise SDL would report a touch as mouse events as well as finger events, and
    // ForwardInput would pass both on.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL picks its driver here, so the hints for it must already be set. If video is already
    // running, this only adds to the count.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// The last to let go shuts the rest of the library down too.
Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Window::Window(const std::string& title, glm::ivec2 size, Mode mode)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must come
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  FlagsFor(mode)));
    if (!window) Fail("cannot open a window for OpenGL ES 3");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("the graphics driver offers no OpenGL ES 3");
    if (mode == Mode::Offscreen) return;

    SDL_SetWindowMinimumSize(window.get(), 320, 240);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    for (int y = 0; y < icon.Height(); ++y) {
        // Bitmap rows count from the bottom and surface rows from the top: in an icon 32 high,
        // surface row 0 takes bitmap row 31. Rows go one by one because the surface's pitch may be
        // wider than a row of pixels.
        SDL_memcpy(static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                   icon.Row(icon.Height() - 1 - y), icon.Width() * sizeof(Pixel));
    }
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(Vec2 point) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // In a window of 800 by 600 points and 1600 by 1200 pixels, the point (100, 50) is flipped to
    // (100, 550) and scaled to (200, 1100).
    return Vec2(point.x, points.y - point.y) * Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

void Window::Swap() { SDL_GL_SwapWindow(window.get()); }
