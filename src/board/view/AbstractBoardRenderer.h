#pragma once

#include "board/grid/BoardData.h"

/// Fixes the order in which a board is set up, and announces its start and end.
class AbstractBoardRenderer : public Component {
public:
    static inline Event<> OnBoardStartedSetup;
    /// Every cell and first tile is in place.
    static inline Event<> OnBoardFinishedSetup;

    /// Grows the bounds by every renderer on a childless object at or below `parent`.
    static void CalculateRecursiveAABB(const SceneObject& parent, Bounds& bounds);

    /// Builds the board; once per level.
    void InitComponent();
    BoardData& Board() const { return *boardData; }

protected:
    void OnWake() override;
    virtual void SetupBoardRendering() = 0;

    Ref<BoardData> boardData;
};
