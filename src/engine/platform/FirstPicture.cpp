#include "engine/platform/FirstPicture.h"

#include "engine/assets/Resources.h"

FirstPicture::FirstPicture(std::string name)
    : decoded(std::async(std::launch::async, [name = std::move(name)]() -> std::optional<Decoded> {
          const AssetRef<Sprite> sprite = Resources::Load<Sprite>(name);
          if (!sprite) return std::nullopt;
          return Decoded{.pixels = sprite->GetTexture()->Pixels(),
                         .measures = {.size = sprite->Size(), .pixelsPerUnit = sprite->PixelsPerUnit()}};
      })) {}

// A picture never taken is still waited for, so that no load runs on once the window has gone.
FirstPicture::~FirstPicture() {
    if (decoded.valid()) decoded.wait();
}

AssetRef<Sprite> FirstPicture::Take() {
    std::optional<Decoded> picture = decoded.get();
    if (!picture) return nullptr;
    return std::make_shared<Sprite>(Texture::Create(std::move(picture->pixels)), picture->measures);
}
