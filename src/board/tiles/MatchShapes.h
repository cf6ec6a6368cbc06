#pragma once

#include "board/grid/Match3BoardPiece.h"

/// Decides, for one matched tile as it is destroyed, whether the shape it lies in leaves a special tile on its cell.
///
/// Nothing looks at a shape as a whole: each of its tiles is asked in turn, and marks on the tiles see to it that one
/// shape gives one special tile. That goes to the shape's centre, or, if the centre has hits left to take, next to it.
class MatchShapes {
public:
    /// The tile must be on its cell.
    explicit MatchShapes(NormalTile& tile);

    /// A bomb goes before a colour bomb, and that before a line destroyer.
    bool CheckForSpawnPatterns();

private:
    using CentreTest = bool (*)(const NormalTile&);

    /// One of the two directions in which a run of four can lie.
    struct RunAxis {
        RunPosition MatchCount::*along;
        RunPosition MatchCount::*across;
        LinkType forward;
        TileSpawnType destroyType;

        bool IsPureFour(const NormalTile& tile) const;
    };

    bool CheckForBomb();
    bool CheckForColorBomb();
    bool CheckForDirectionalDestroy();
    bool CheckForDirectionalMiddle(const RunAxis& axis);
    bool CheckForDirectionalEdge(const RunAxis& axis);

    bool NeedsStandIn(const Ref<NormalTile>& centre) const;
    Ref<NormalTile> FindCloseCentre(CentreTest isCentre) const;
    Ref<NormalTile> FindFarCentre(CentreTest isCentre) const;
    bool SpawnTriggerTile(NormalTile& centre, TileSpawnType kind, Event<NormalTile&>& onCreated);

    NormalTile& tile;
    Match3BoardPiece& cell;
};
