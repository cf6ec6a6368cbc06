#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

/// The picture that a window shows first, read and decoded on a thread of its own while the window opens, which
/// takes the driver longer than the picture takes.
class FirstPicture {
public:
    /// Starts at once. Nothing else may load assets until it has been taken.
    explicit FirstPicture(std::string name);
    ~FirstPicture();
    FirstPicture(const FirstPicture&) = delete;
    FirstPicture& operator=(const FirstPicture&) = delete;

    /// Waits for it; empty when there is no sprite of that name.
    AssetRef<Sprite> Take();

private:
    /// Its pixels, and the measures it is shown at.
    struct Decoded {
        Bitmap pixels;
        Sprite::Measures measures;
    };

    std::future<std::optional<Decoded>> decoded;
};
