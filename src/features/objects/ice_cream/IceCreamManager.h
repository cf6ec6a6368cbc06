#pragma once

#include <vector>

#include "board/tiles/TileColorType.h"
#include "engine/world/Component.h"
#include "engine/world/Routine.h"

class IceCreamConeTile;
class IceCreamScoopTile;

/// Keeps the level's cones, draws the colours of their slots, and sends each scoop that is hit to the cone that
/// wants it most.
class IceCreamManager : public Component {
public:
    static void Describe(TypeBuilder<IceCreamManager>& type);

    /// Made from the shipped template when the level has none.
    static Ref<IceCreamManager> Instance();

    void OnConeSpawned(IceCreamConeTile& cone);
    void OnConeCompleted(IceCreamConeTile& cone);
    TileColorType GetRandomConeScoopType() const;
    /// Answers whether a cone took it.
    bool FindConeForCollectedScoop(IceCreamScoopTile& scoop);
    float CalculateCandidateScore(const IceCreamConeTile& cone, TileColorType color) const;
    void TryRespawnCone(IceCreamConeTile& previousTile);
    Routine SpawnEffect(Vec3 position, Ref<SceneObject> effect, float delay);

    std::vector<Ref<IceCreamConeTile>> cones;
    /// Entry i weighs the colour of value i + 1.
    std::vector<int> coneScoopsProbabilities;
    Ref<SceneObject> scoopCollectedEffect;
    Ref<SceneObject> scoopDestroyedEffect;
    Ref<SceneObject> coneCompletedEffect;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline Ref<IceCreamManager> instance;
};
