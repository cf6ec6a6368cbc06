/*
 * Announces each move to listeners and starts the routine they may leave, without waiting for it
 * to end.
 */
#include "board/goals/AbstractLoseCondition.h"

#include "engine/Engine.h"

REGISTER_TYPE(AbstractLoseCondition, Component);
REGISTER_TYPE(LoseFree, AbstractLoseCondition);

void AbstractLoseCondition::NewMove() {
    RaiseOnNewMove();
    std::optional<Routine> routine;
    OnNewMoveCoroutine.Raise(routine);
    if (routine) StartRoutine(std::move(*routine));
}
