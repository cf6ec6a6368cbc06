#pragma once

#include "engine/world/Component.h"

class CanvasGroup;
class DragRecognizer;
class Image;
class ParticleSystem;
struct Gesture;

/// The dust over a room that is new to the player, which goes once a finger has wiped enough of the screen.
class DustSystem : public Component {
public:
    static void Describe(TypeBuilder<DustSystem>& type);
    static bool IsTapping();

    /// Dust fainter than this can no longer be found on screen, so the room counts as clean.
    static constexpr float FaintestDustAlpha = 0.25f;

    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    void OnDrag(const Gesture& gesture);

private:
    /// Cells per pixel.
    static constexpr float DustMapScale = 0.03f;
    static constexpr float DefaultParticleEmission = 25;
    static constexpr float MaxDustRatio = 1;
    static constexpr float InitialDustRatio = 1;
    /// From the camera; nearer than anything in the room.
    static constexpr float effectDepth = 6;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    bool ShouldActivate() const;
    void PrepareDust();
    void SetDustAlpha(float alpha);
    /// Answers the share of the screen that has been wiped by now.
    float Wipe(Vec2 screenPoint);
    void RemoveDust();

    Ref<Image> dustBackgroundImg;
    Ref<CanvasGroup> dustSpotsParent;
    Ref<SceneObject> dustVFXPrefab;
    float screenRatioToBeCleaned = 0;

    std::vector<Ref<Image>> dustSpots;
    Ref<DragRecognizer> dragRecognizer;
    Ref<ParticleSystem> dustVFX;
    /// A row of the map is an upright strip of the screen.
    int numMapRows = 0;
    int numMapCols = 0;
    std::vector<bool> dustMap;
    bool isActive = false;
};
