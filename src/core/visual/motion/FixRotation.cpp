/*
 * Stores the rotation on waking and writes it back late in each frame.
 */
#include "core/visual/motion/FixRotation.h"

#include "engine/Engine.h"

REGISTER_TYPE(FixRotation, Component);

void FixRotation::OnWake() { rotation = Object().Rotation(); }

void FixRotation::OnLateFrame() { Object().SetRotation(rotation); }
