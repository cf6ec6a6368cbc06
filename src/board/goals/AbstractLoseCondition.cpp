#include "board/goals/AbstractLoseCondition.h"

#include "engine/Engine.h"

REGISTER_TYPE(AbstractLoseCondition, Component);
REGISTER_TYPE(LoseFree, AbstractLoseCondition);
