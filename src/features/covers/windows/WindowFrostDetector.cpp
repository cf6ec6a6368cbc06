/*
 * Gathers the distinct cells reported by its trigger listener, in the order they enter, until the
 * window that made it reads the list.
 */
#include "features/covers/windows/WindowFrostDetector.h"

#include "engine/Engine.h"

REGISTER_TYPE(WindowFrostDetector, Component);

void WindowFrostDetector::Describe(TypeBuilder<WindowFrostDetector>& type) {
    type.Field("triggerListener", &WindowFrostDetector::triggerListener);
}

void WindowFrostDetector::OnWake() {
    boardPiecesCollected.reserve(10);
    triggerListener->OnBoardPieceEntered.Subscribe(this, &WindowFrostDetector::OnBoardPieceEntered);
}

void WindowFrostDetector::OnDestroy() {
    if (triggerListener) triggerListener->OnBoardPieceEntered.UnsubscribeAll(this);
}

void WindowFrostDetector::OnBoardPieceEntered(Match3BoardPiece& boardPiece) {
    if (std::ranges::find(boardPiecesCollected, &boardPiece) == boardPiecesCollected.end()) {
        // The gust adds a layer per list entry, so a repeated cell would frost twice.
        boardPiecesCollected.emplace_back(&boardPiece);
    }
}
