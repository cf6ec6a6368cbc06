#pragma once

#include "features/kit/FeatureGoal.h"

/// The goal of shattering so many glass balls, of any colour; it keeps the one burst of glass that they all share.
class WinDestroyChristmasBalls : public FeatureGoal {
public:
    static void Describe(TypeBuilder<WinDestroyChristmasBalls>& type);

    /// A ball of the first pair's template.
    AssetRef<Sprite> GetThumbnail(int index) const override;

    Ref<SceneObject> effectBreakTemplate;
    Ref<SceneObject> effectBreakInstance;
    Ref<SceneObject> effectSmallBreakInstance;
    Ref<SceneObject> effectExplodeInstance;

protected:
    void OnWake() override;
    Labels GetLabels() const override;
    void OnTileDestroyed(NormalTile& tile) override;

private:
    std::string smallBreakString = "Effect_ChristmasBall_breakSmall";
    std::string explodeString = "explode";
};
