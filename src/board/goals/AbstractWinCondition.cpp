/*
 * Registers the common base of the level's goals as a component.
 */
#include "board/goals/AbstractWinCondition.h"

#include "engine/Engine.h"

REGISTER_TYPE(AbstractWinCondition, Component);
