#pragma once

#include "board/goals/DestroyPairs.h"
#include "board/goals/WinScore.h"

/// The goal of destroying so many tiles of given kinds and colours, with a slot for each; most features' goals extend
/// it.
class WinDestroyTiles : public WinScore {
public:
    /// Asks for tiles like the running level's template of that class and colour, or its colourless one.
    void AddPair(TileType tileType, TileColorType color, int number);
    bool AllDestroyed() const { return PairTotals(destroyTiles).Left() == 0; }

    bool Check() override { return AllDestroyed(); }
    int CalculateObjectiveProgress() const override { return PairTotals(destroyTiles).Percent(); }
    int GetObjectivesLeft() const override { return PairTotals(destroyTiles).Left(); }
    /// By its exact class, whatever its colour.
    bool IsTargetTile(const NormalTile& tile) const override;
    std::vector<TileColorType> RequiredColors() const override;
    void UpdateTileDestroyPairs(NormalTile& tile) override;

    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override { return WinDestroyTiles::GetTileObjectiveString(0); }
    std::string GetLevelType(const AbstractLoseCondition&) const override { return "Elimination"; }
    virtual std::string GetTileObjectiveString(int index) const;

    int NumSlots() const override { return static_cast<int>(destroyTiles.size()); }
    bool IsCompleted(int index) const override { return destroyTiles.at(index).IsDone(); }
    AssetRef<Sprite> GetThumbnail(int index) const override;
    std::string GetNumberLeft(int index) const override;
    int GetNumberTotal(int index) const override { return destroyTiles.at(index).number; }
    std::string GetFormattedNumberLeft(int index, bool isDisplayingCurrentvalue) const override;
    std::string GetSlotObjectiveString(int index) const override;

    std::vector<DestroyTilesPair> destroyTiles;

protected:
    void OnStart() override;
    virtual void OnTileDestroyed(NormalTile& tile);
    /// For a tile that vanishes without being hit.
    virtual void OnTileGameObjDestroyed(NormalTile& /*tile*/) {}
    /// Fills the text with what the unfinished pairs have, and what they need.
    std::string FormatLoseReason(std::string_view textKey) const;
};
