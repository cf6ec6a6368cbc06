#pragma once

#include "core/visual/ribbons/CustomLineRender2.h"

/// Draws a path through numbered pivots as two ribbons: the part already reached, and the part ahead.
class PathDrawer : public Component {
public:
    static void Describe(TypeBuilder<PathDrawer>& type);

    /// `lastLevel` is the last pivot reached, counted from 1.
    void DrawPath(int lastLevel, bool forceRedraw);
    Ref<CustomLineRender2> CreateLine(bool on) const;
    /// Draws the path with its newest step still to be taken. That needs two reached pivots and one ahead.
    void InitLineAnimation(int lastLevel);
    void DoLineAnimation();

    Event<> onAnimFinished;
    Ref<CustomLineRender2> lineRendererOn;
    Ref<CustomLineRender2> lineRendererOff;

private:
    void OnFrame() override;
    std::vector<Ref<SceneObject>> Pivots() const;
    void MoveJoin(Vec3 pos);

    float alphaOn = 1;
    AssetRef<Material> materialOn;
    float lineWidthOn = 0.08f;
    float alphaOff = 1;
    AssetRef<Material> materialOff;
    float lineWidthOff = 0.08f;
    float duration = 1;
    std::vector<Ref<SceneObject>> pivots;  ///< When empty, its children, which are named "1", "2" and so on.

    bool hasStepToTake = false;
    bool animate = false;
    double startTime = 0;
    Vec3 posA{0};
    Vec3 posB{0};
};
