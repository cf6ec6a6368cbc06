#pragma once

#include "board/effects/TilesTriggerListener.h"

/// The volume around a window that blows open, which gathers the cells that its gust reaches.
class WindowFrostDetector : public Component {
public:
    static void Describe(TypeBuilder<WindowFrostDetector>& type);

    void OnBoardPieceEntered(Match3BoardPiece& boardPiece);
    const CellList& BoardPiecesCollected() const { return boardPiecesCollected; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Ref<TilesTriggerListener> triggerListener;
    CellList boardPiecesCollected;
};
