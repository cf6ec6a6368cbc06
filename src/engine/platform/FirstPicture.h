#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

/// The picture that a window shows first, read and decoded on a thread of its own while the window opens, which
/// takes the driver longer than the picture takes.
class FirstPicture {
public:
    /// Starts at once. Nothing else may load assets until it has been taken.
    explicit FirstPicture(std::string name);
    ~FirstPicture();
    FirstPicture(const FirstPicture&) = delete;
    FirstPicture& operator=(const FirstPicture&) = delete;

    /// Waits for the pixels of the sprite of that name, their colours premultiplied by alpha as the driver draws
    /// them; empty when there is no such sprite.
    std::optional<Bitmap> Take();

private:
    std::future<std::optional<Bitmap>> decoded;
};
