#pragma once

#include "engine/base/Json.h"

/// Plays the level that is costliest to draw and stays in the largest room, fully furnished, drawing every frame, and
/// gives the figures.
/// A frame's time is its step and its drawing together. Throws if the game logs an error on the way.
Json Bench();

/// Has the greedy bot play each of the levels, drawing the first frames of each, and prints for each a line of what a
/// drawn frame cost the processor: the way to find the level that the bench should play.
void SurveyLevels(int first, int last);
