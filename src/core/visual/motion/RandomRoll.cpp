/*
 * Adds a random turn of 0 to 359 degrees at the start.
 */
#include "core/visual/motion/RandomRoll.h"

#include "engine/Engine.h"

REGISTER_TYPE(RandomRoll, Component);

void RandomRoll::OnStart() { Object().Rotate({0, 0, Random::Range(0.0f, 359.0f)}); }
