#pragma once

#include <array>
#include <map>

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/tiles/NormalTile.h"
#include "features/kit/TileFootprint.h"

class IceCreamScoopTile;
class SpriteRenderer;

/// A cone two cells tall, its own and the one above, with three to five slots that each want a scoop of a colour.
/// Full, it flies to the goal, and the next cone comes up in its place.
class IceCreamConeTile : public NormalTile {
public:
    static void Describe(TypeBuilder<IceCreamConeTile>& type);

    static constexpr int mostScoops = 5;
    static inline Event<IceCreamConeTile&> OnIceCreamConeTileReachedObjective;

    void CreateAdditionalTiles();
    void CreatePiece(const Ref<Match3BoardPiece>& piece);
    void InitScoops(bool resetScoops);
    void ChooseScoopSlotsTypes(bool resetScoops);
    void AdjustVerticalPositionsAccordingToNumScoops();
    void PopulateNeededScoopTypes();
    float CollectScoop(IceCreamScoopTile& scoop, Vec3 slotPosition, int scoopIndex);
    float FlyToObjective();
    void RaiseOnIceCreamConeTileReachedObjective() { OnIceCreamConeTileReachedObjective.Raise(*this); }
    /// The slots by their place on the cone, bottom first, with the colour each still wants.
    std::vector<std::pair<Vec3, TileColorType>> Slots() const;
    int NumOpenSlots() const;

    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override;
    Routine ApplyTotalDestroyAndFlyToObjective(Ref<AbstractWinCondition> goal, bool destroyObject) override;
    bool Freeze() override { return !IsDestroying(); }

    Ref<Match3BoardPiece> topBoardPiece;
    Ref<Match3BoardPiece> bottomBoardPiece;
    bool isFinished = false;
    /// A slot that is filled, or on its way to be, wants `Count`.
    std::map<std::array<float, 3>, TileColorType> neededScoopsTypes;
    float scaleUpDuration = 0.5f;
    float minFlightDuration = 0;
    float maxFlightDuration = 1;
    float delayBeforeFlyToObjective = 1;
    float flyToObjectiveSpeed = 15;
    float respawnWaitPercentage = 90;
    std::array<float, 3> coneVerticalOffsets{-0.03f, -0.03f, -0.03f};
    std::array<float, 3> coneTextureOffsets{0.2f, 0.4f, 0.5f};
    std::vector<std::vector<float>> scoopsOffsets;
    std::vector<float> threeScoopsOffsets{0.45f, 0.82f, 1.19f};
    std::vector<float> fourScoopsOffsets{0.25f, 0.563333f, 0.876667f, 1.19f};
    std::vector<float> fiveScoopsOffsets{0.05f, 0.335f, 0.62f, 0.905f, 1.19f};
    std::array<float, 3> coneBlendOffsets{0.482f, 0.282f, 0.082f};
    std::array<float, 3> scoopsBlendOffsets{0.372f, 0.315f, 0.287f};
    int numScoops = 0;
    int minNumScoops = 3;
    int maxNumScoops = 5;
    /// By colour value: 0 an empty slot, then the topping scoop of each colour.
    std::vector<AssetRef<Sprite>> scoopsOptions;
    /// 0 the cone, then the scoop of colour value c at c + 1.
    std::vector<AssetRef<Sprite>> textures;
    Ref<SceneObject> coneTransform;
    std::vector<Ref<SceneObject>> scoopsTransforms;
    std::vector<TileColorType> scoopSlotsTypes;
    /// 0 the cone's look, then that of each slot in use.
    std::vector<Ref<SpriteRenderer>> materials;
    float emptyScoopAlpha = 0.6f;
    Vec3 objectiveLocation = FlyToObjectiveBehavior::objectivesPlace;

protected:
    void OnWake() override;

private:
    static std::array<float, 3> Key(Vec3 position) { return {position.x, position.y, position.z}; }
    Ref<SpriteRenderer> SlotLook(int slot) const;
    void SetSlotAlpha(int slot, float alpha);
    Routine Appear();
    Routine FillSlot(int slot, float seconds);
    Routine Complete();

    TileFootprint footprint{{{0, 0}, {-1, 0}}};
};
