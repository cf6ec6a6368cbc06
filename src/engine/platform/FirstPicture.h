#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

/// The picture that a window shows first, read and decoded on a thread of its own while the window opens, which
/// takes the driver longer than the picture takes.
class FirstPicture {
public:
    /// Starts at once. Nothing else may load assets until it has been taken. Given the screen's size in pixels, the
    /// picture comes cut to cover it and of its size, so that the window has only to hand it to the driver.
    explicit FirstPicture(std::string name, glm::ivec2 screen = {0, 0});
    ~FirstPicture();
    FirstPicture(const FirstPicture&) = delete;
    FirstPicture& operator=(const FirstPicture&) = delete;

    /// Waits for the pixels of the sprite of that name, their colours premultiplied by alpha as the driver draws
    /// them; empty when there is no such sprite.
    std::optional<Bitmap> Take();

private:
    std::future<std::optional<Bitmap>> decoded;
};
