#pragma once

#include <memory>

#include "playtest/Playtest.h"

class TutoStep;

/// From wherever the game is, goes to the room as a sensible player would, presses Play and starts the level. It only
/// touches, and never quits, so a screen with no way out ends in `Playtest::Hang`. Answers false if no level is left.
bool FindWayToPlay(Playtest& game);

/// The step of the lesson under way, whether or not its bubble shows; null without one.
std::shared_ptr<TutoStep> LessonUnderWay();
