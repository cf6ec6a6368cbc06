#pragma once

#include <vector>

#include "board/tiles/BrimoraNormalTile.h"

class Match3BoardPiece;
class StarTileRenderer;

/// A colourless star that falls with the gems; four or more touching by their sides link up and fly off the board.
class StarTile : public BrimoraNormalTile {
public:
    enum class Sense { Left, Top, Right, Bottom, Count };

    static inline Event<StarTile&> OnCreated;
    /// However it leaves the board, its group's flight or anything else.
    static inline Event<StarTile&> OnStarRemoved;

    static constexpr int points = 1000;

    void InitComponent() override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Lines and bombs never take it.
    bool Freeze() override { return false; }
    bool HasPendingAction() const override { return pendingActions; }
    void TileDestroy(bool useEffect) override;

    /// Its linked group, walked depth first from here, after those already in `currentList`.
    std::vector<Ref<StarTile>> GetNearStarTiles(std::vector<Ref<StarTile>> currentList);
    Ref<Match3BoardPiece> GetNearBoardPiece(Sense sense) const;
    Ref<StarTile> GetStarTileNeighbor(Sense sense) const;

    bool IsConnected() const { return connected; }
    const Ref<StarTileRenderer>& Renderer() const { return starTileRenderer; }
    bool PendingActions() const { return pendingActions; }
    void SetPendingActions(bool value) { pendingActions = value; }
    /// A push by another feature drops the links once a turn.
    void OnPushed();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void HandleOnPostStableBoard() { canDisableConections = true; }
    void HandleOnUserStartedTilesSwitch(NormalTile& source, NormalTile& destination);
    void HandleOnGravityStarted(NormalTile& tile);
    void HandleOnGravityFinished(NormalTile& tile, Match3BoardPiece& cell);
    void DropConnections();
    void Unsubscribe();

    Ref<StarTileRenderer> starTileRenderer;
    bool connected = false;
    bool canDisableConections = true;
    bool pendingActions = false;
    bool subscribed = false;
};
