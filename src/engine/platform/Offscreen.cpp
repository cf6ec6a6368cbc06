#include "engine/platform/Offscreen.h"

#include "engine/base/Screen.h"
#include "engine/platform/FirstPicture.h"
#include "engine/platform/Window.h"

namespace {

struct HiddenDisplay {
    Window window{"", {16, 16}, Window::Mode::Offscreen};
    FrameRenderer renderer;
};

FrameRenderer& SharedRenderer() {
    // Never destroyed: at exit the driver's own statics may have gone first.
    static auto* const display = new HiddenDisplay();
    return display->renderer;
}

}  // namespace

FrameCost Offscreen::Draw() {
    const FrameCost cost = SharedRenderer().Draw();
    SharedRenderer().Finish();
    return cost;
}

void Offscreen::DrawPicture(const Bitmap& premultiplied) {
    SharedRenderer().DrawPicture(premultiplied);
    SharedRenderer().Finish();
}

bool Offscreen::DrawFirstPicture(const std::string& name) {
    // As a game's window does: the video driver first, then the picture's thread, then the window.
    const Window::Video video(Window::Mode::Offscreen);
    FirstPicture picture(name, glm::ivec2(Screen::Size()));
    SharedRenderer();
    const std::optional<Bitmap> pixels = picture.Take();
    if (pixels) DrawPicture(*pixels);
    return pixels.has_value();
}

Bitmap Offscreen::Screenshot() {
    Draw();
    return SharedRenderer().Capture();
}

Bitmap Offscreen::LastFrame() { return SharedRenderer().Capture(); }
