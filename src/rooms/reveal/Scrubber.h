#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/world/Component.h"

class Image;

namespace Scrubber {

/// The frost over a room that is new to the player: a finger scratches holes in it, and it thaws while that goes on.
class Scrubber : public Component {
public:
    static void Describe(TypeBuilder<Scrubber>& type);

    bool IsComplete() const { return isComplete; }
    void ResetScrubber();
    void SkipScrubbing();
    /// Ends the frost if it has thawed, and reveals the room unless `skipCallback`.
    void CheckForCompletion(bool skipCallback);
    void DebugComplete() { imageAlpha = 0; }

private:
    void OnStart() override;
    void OnFrame() override;

    /// The finger that rubs the frost in this frame, if any.
    const Touch* OwnTouch() const;
    void Scratch(Vec2 screenPoint);
    void Thaw();
    void FadePicture(float alpha);
    static void Reveal();

    AssetRef<Sprite> texture;
    /// In pixels of the picture. It is the round brush's radius.
    float brushDiameter = 1;
    /// Without this, scratching never ends the frost.
    bool accumulateFade = false;
    /// Below this alpha the picture goes at once.
    float fadeDropOff = 0.1f;
    bool useSquareBrush = false;
    bool useRoundBush = true;
    Ref<Image> spriteImage;

    /// The copy that is scratched.
    TextureRef textureInstance;
    float timeToScrub = 5;
    float timeScrubbing = 0;
    float imageAlpha = 1;
    bool isComplete = false;
};

}  // namespace Scrubber
