#pragma once

#include "board/grid/BoardCoord.h"
#include "engine/render/Renderer.h"

/// A statue that lies hidden under a rectangle of vine cells.
class LionStatue : public Component {
public:
    static void Describe(TypeBuilder<LionStatue>& type);

    /// Its top left cell.
    BoardCoord BoardPosition() const { return boardPosition; }
    void SetBoardPosition(BoardCoord position);
    void Rotate();
    bool IsOver(BoardCoord cell) const;

    /// Rises, bounces and shrinks away; the caller destroys it.
    Routine ShowFound();

    // In cells.
    int width = 1;
    int height = 1;

private:
    void OnWake() override { visual = GetComponentInChildren<Renderer>(); }
    void OnStart() override { UpdateVisual(); }
    void UpdateVisual();

    float destroyTimer = 0;
    float outAnimationTime = 0;
    float outAnimationScale = 1.2f;
    SortingLayer sortingLayerName = SortingLayer::Default;
    int sortingLayerOrder = 100;

    BoardCoord boardPosition;
    Ref<Renderer> visual;
};
