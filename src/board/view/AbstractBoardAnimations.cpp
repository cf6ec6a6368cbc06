/*
 * Reads the board through `boardRenderer`, which must be set before `InitComponent`.
 */
#include "board/view/AbstractBoardAnimations.h"

#include "engine/Engine.h"

REGISTER_TYPE(AbstractBoardAnimations, Component);

void AbstractBoardAnimations::InitComponent() { boardData = boardRenderer->Board(); }
