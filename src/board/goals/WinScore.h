#pragma once

#include "board/goals/AbstractWinCondition.h"
#include "board/grid/Match3BoardPiece.h"

/// The goal of reaching a score, and the base of all others: it reports once, and fills slots of the objectives
/// display.
///
/// An `index` counts the slots of this goal alone, from 0.
class WinScore : public AbstractWinCondition {
public:
    struct WinConditionStatusChangePayload {
        /// In the world.
        Vec3 position;
        /// May be none.
        Ref<Match3BoardPiece> boardPiece;
        int index;
    };

    /// Something has been counted.
    Event<const WinConditionStatusChangePayload&> OnStatusChanged;
    void RaiseOnStatusChanged(Vec3 position, Ref<Match3BoardPiece> boardPiece, int index = 0);
    void RaiseOnStatusChanged(Vec3 position, int index) { RaiseOnStatusChanged(position, nullptr, index); }

    /// Reports if the goal is met and not paused, and then pauses it.
    void CheckWin();
    bool Check() override;
    int CalculateObjectiveProgress() const override { return 100; }
    void UpdateMinimumWinRequirement() override;

    std::string GetLoseReason() const override { return "UNUSED"; }
    std::string GetObjectiveString() const override;
    std::string GetShortObjectiveString(const AbstractLoseCondition&) const override { return GetObjectiveString(); }
    std::string GetLevelType(const AbstractLoseCondition& limit) const override;

    virtual int NumSlots() const { return 1; }
    virtual bool IsCompleted(int index) const;
    /// Without one the slot shows a star.
    virtual AssetRef<Sprite> GetThumbnail(int /*index*/) const { return nullptr; }
    virtual Ref<SceneObject> GetExtraTrailPrefab(int /*index*/) const { return nullptr; }
    virtual std::string GetNumberLeft(int index) const;
    virtual int GetNumberTotal(int /*index*/) const { return targetScore; }
    virtual std::string GetFormattedNumberLeft(int index, bool /*isDisplayingCurrentvalue*/) const {
        return GetNumberLeft(index);
    }
    virtual std::string GetSlotObjectiveString(int /*index*/) const { return GetObjectiveString(); }

    /// The picture that flies to the display, for a goal where that depends on what was counted.
    virtual AssetRef<Sprite> GetObjectiveTrailThumbnail(int /*layerIndex*/) const { return nullptr; }
    /// The goal has such pictures for frost cells, by their number of layers.
    virtual bool HasFrostTrails() const { return false; }
    /// The `layerIndex` of the tile's picture, if the goal has one for it.
    virtual std::optional<int> TrailIndexOf(const NormalTile& /*tile*/) const { return std::nullopt; }

    int targetScore = 0;

protected:
    /// From here on the goal checks itself whenever the score changes.
    void OnStart() override;

private:
    void ReportPoints(NormalTile& tile);
};
