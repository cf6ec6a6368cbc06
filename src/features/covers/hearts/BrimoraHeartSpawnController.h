#pragma once

#include "board/grid/AbstractBoardPiece.h"
#include "features/kit/CooldownTileSpawnController.h"

class BrimoraHeartTile;

/// Makes new hearts on the marked cells when its draws allow, and on every quiet turn lets each heart grow a layer
/// back.
///
/// It never queues a rule, so a pending spawn is never used up and no cooldown is ever added: once one draw has
/// succeeded, every move that passes the checks asks for a heart.
class BrimoraHeartSpawnController : public CooldownTileSpawnController {
public:
    static void Describe(TypeBuilder<BrimoraHeartSpawnController>& type);

    /// The markers answer it with their cells.
    static inline Event<BrimoraHeartSpawnController&> OnSpawnControllerInit;

    /// The marked cells.
    CellList boardCandidates;
    /// The marked cells that no heart of this controller stands on.
    CellList availableCandidates;
    int numberOfGrowths = 100;

protected:
    void OnWake() override;
    void OnStart() override;
    void HandleOnNewMove() override;

private:
    Routine CollectCandidates();
    void OnHeartCreated(BrimoraHeartTile& heart);
    void OnHeartBeginsToMelt(BrimoraHeartTile& /*heart*/) { shouldGrow = false; }
    void OnAnyTileDestroyed(NormalTile& tile);
    Routine FreeCandidateLater(Ref<Match3BoardPiece> cell);
    void OnPostStableBoard() { StartRoutine(TakeTurn()); }
    Routine TakeTurn();
    Routine SpawnHearts();
    void GrowHearts();
    bool IsValidCandidate(const Match3BoardPiece& cell) const;
    Routine ListenFromNextFrame(Ref<BrimoraHeartTile> heart);

    CellList validCandidates;
    /// Cells whose tile was destroyed in a match since the last spawn.
    CellList recentlyMatchedBoardPieces;
    std::vector<Ref<BrimoraHeartTile>> activeHearts;
    std::vector<Ref<BrimoraHeartTile>> newlyCreatedHearts;
    int newMoveCounter = 0;
    bool shouldSpawn = false;
    bool shouldGrow = true;
};
