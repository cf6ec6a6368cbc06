#pragma once

#include "engine/base/Json.h"

/// Plays a level full of combinations and visits each room fully furnished, drawing every frame, and gives the figures.
/// A frame's time is its step and its drawing together. Throws if the game logs an error on the way.
Json Bench();
