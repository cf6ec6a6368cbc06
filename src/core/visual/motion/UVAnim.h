#pragma once

#include "engine/render/Renderer.h"

/// Steps a renderer's materials through the tiles of a texture sheet, in reading order.
class UVAnim : public Component {
public:
    static void Describe(TypeBuilder<UVAnim>& type);

    void PlayUVAnim();
    void UpdateUVs();
    bool IsPlaying() const { return isPlaying; }

    /// When it loops, this is raised on every frame after the first cycle.
    Event<UVAnim&> onPlayFinished;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    bool HasTiles() const { return horizTileCount > 0 && vertTileCount > 0; }

    int horizTileCount = 1;
    int vertTileCount = 1;
    float framesPerSecond = 10;
    bool changeOnlyOffset = false;
    bool playOnce = false;
    bool playAutomatically = true;
    bool autoDestroy = false;
    Ref<Renderer> targetRenderer;
    std::string animatedTextureChannel = "_MainTex";

    bool isPlaying = false;
    int frameIdx = 0;
    float startTime = 0;  ///< How long it has played.
};
