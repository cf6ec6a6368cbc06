/*
 * Keeps a play clock, turns it into a tile index and writes that tile's offset, and usually its
 * scale, to the renderer's materials. PlayUVAnim sets the clock and starts the run, OnFrame
 * advances it, and UpdateUVs does the writing.
 */
#include "core/visual/motion/UVAnim.h"

#include "engine/Engine.h"

REGISTER_TYPE(UVAnim, Component);

void UVAnim::Describe(TypeBuilder<UVAnim>& type) {
    type.Field("horizTileCount", &UVAnim::horizTileCount)
        .Field("vertTileCount", &UVAnim::vertTileCount)
        .Field("framesPerSecond", &UVAnim::framesPerSecond)
        .Field("changeOnlyOffset", &UVAnim::changeOnlyOffset)
        .Field("playOnce", &UVAnim::playOnce)
        .Field("playAutomatically", &UVAnim::playAutomatically)
        .Field("autoDestroy", &UVAnim::autoDestroy)
        .Field("targetRenderer", &UVAnim::targetRenderer)
        .Field("animatedTextureChannel", &UVAnim::animatedTextureChannel)
        .Method("PlayUVAnim", &UVAnim::PlayUVAnim);
}

void UVAnim::PlayUVAnim() {
    if (!HasTiles() || framesPerSecond <= 0) return;
    // The clock starts one tile ahead, because the call below shows a tile already. At 10 tiles a
    // second it starts at 0.1, and the next frame goes on to index 1.
    startTime = 1 / framesPerSecond;
    UpdateUVs();
    isPlaying = true;
}

void UVAnim::UpdateUVs() {
    if (!HasTiles() || !targetRenderer) return;
    const Vec2 frameUVSize = 1.0f / Vec2(horizTileCount, vertTileCount);
    const int uIndex = frameIdx % horizTileCount;
    const int vIndex = frameIdx / horizTileCount;
    const Vec2 firstTile(0, changeOnlyOffset ? 1 : 1 - frameUVSize.y);
    // On a sheet of 4 by 4, index 6 is column 2, row 1, which gives (0.5, 0.75 - 0.25) = (0.5,
    // 0.5).
    const Vec2 frameUVOffset = firstTile + Vec2(uIndex, -vIndex) * frameUVSize;
    for (const AssetRef<Material>& material : targetRenderer->OwnMaterials()) {
        material->SetTextureOffset(animatedTextureChannel, frameUVOffset);
        // With changeOnlyOffset the material keeps its own scale, and the offsets count down from
        // 1 instead.
        if (!changeOnlyOffset) material->SetTextureScale(animatedTextureChannel, frameUVSize);
    }
}

void UVAnim::OnWake() {
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
}

void UVAnim::OnStart() {
    if (playAutomatically) PlayUVAnim();
}

void UVAnim::OnFrame() {
    if (!isPlaying || !HasTiles()) return;
    startTime += Time::Delta();
    // The index comes from the whole time played, so a slow frame skips tiles and does not delay
    // the cycle.
    frameIdx = TruncateToInt(startTime * framesPerSecond);
    const int frameCount = horizTileCount * vertTileCount;
    if (frameIdx >= frameCount) {
        onPlayFinished.Raise(*this);
        if (playOnce) {
            isPlaying = false;
            if (autoDestroy) Object().Destroy();
            // Leaving before UpdateUVs keeps the last tile that was written on show.
            return;
        }
        // The clock is not wound back, so the index is wrapped instead: with 16 tiles, 17 becomes
        // 1.
        frameIdx %= frameCount;
    }
    UpdateUVs();
}
