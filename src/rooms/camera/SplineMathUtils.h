#pragma once

#include "engine/base/Math.h"

/// The easing and the smooth turning of a camera's flight.
namespace SplineMathUtils {

/// Speeds up until `k1`, and slows down from `k2`. With a `k2` of 1 it is not a number from 1 on.
float Ease(float t, float k1, float k2);

float GetQuatLength(Quat q);
Quat GetQuatConjugate(Quat q);
Quat GetQuatLog(Quat q);
Quat GetQuatExp(Quat q);
/// The control rotation at `q1` that makes the turn from `q0` to `q2` smooth there.
Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2);
/// From `q0` to `q1`, bent by their control rotations.
Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1);
/// Unlike the engine's, it does not look for the shorter way round, which would put kinks into a squad.
Quat Slerp(Quat p, Quat q, float t);

}  // namespace SplineMathUtils
