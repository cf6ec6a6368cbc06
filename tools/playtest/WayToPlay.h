#pragma once

#include "playtest/Playtest.h"

/// From wherever the game is, goes to the room as a sensible player would, presses Play and starts the level. It only
/// touches, and never quits, so a screen with no way out ends in `Playtest::Hang`. Answers false if no level is left.
bool FindWayToPlay(Playtest& game);
