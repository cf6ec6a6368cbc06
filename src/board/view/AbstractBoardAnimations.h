#pragma once

#include "board/view/AbstractBoardRenderer.h"

/// What every board animation stands on: the renderer of the level and the board it built.
class AbstractBoardAnimations : public Component {
public:
    /// Takes the board from the renderer, once the renderer has built it.
    virtual void InitComponent();

    /// Set by the turn conductor as it loads the level.
    Ref<AbstractBoardRenderer> boardRenderer;
    Ref<BoardData> boardData;
};
