#include "engine/platform/FirstPicture.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

// Premultiplied here, so that the window's thread has only to hand the pixels to the driver.
FirstPicture::FirstPicture(std::string name)
    : decoded(std::async(std::launch::async, [name = std::move(name)]() -> std::optional<Bitmap> {
          const AssetRef<Sprite> sprite = Resources::Load<Sprite>(name);
          if (!sprite) return std::nullopt;
          Bitmap pixels = sprite->GetTexture()->Pixels();
          pixels.Premultiply();
          return pixels;
      })) {}

// A picture never taken is still waited for, so that no load runs on once the window has gone.
FirstPicture::~FirstPicture() {
    if (decoded.valid()) decoded.wait();
}

std::optional<Bitmap> FirstPicture::Take() { return decoded.get(); }
