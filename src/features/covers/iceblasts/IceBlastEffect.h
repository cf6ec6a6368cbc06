#pragma once

#include <optional>

#include "board/turn/Holds.h"
#include "engine/world/Component.h"

class IceBlastTile;
class Match3BoardPiece;
class NormalTile;
class TilesTriggerListener;

/// One burst of cold of an ice blast: its volume sweeps round, destroys the tiles it meets and leaves snow on the
/// cells. It holds the turn open for as long as it lives, and ends with its animation.
class IceBlastEffect : public Component {
public:
    static void Describe(TypeBuilder<IceBlastEffect>& type);

    /// Shared by all blasts, from the owner of the last one to start.
    static inline int maxSnowLayersAllowed = 3;

    void OnEffectAnimFinished();

    Ref<IceBlastTile> owner;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnBoardPieceEntered(Match3BoardPiece& boardPiece);
    void OnTileEntered(NormalTile& tile);
    void CreateSnowTile(Match3BoardPiece& boardPiece);

    Ref<TilesTriggerListener> triggerListener;
    float rotationAnimSpeedFactor = 1;
    std::vector<Ref<Match3BoardPiece>> boardPiecesToCreateOn;
    std::optional<BoardHold> hold;
};
