/*
 * Supplies the easing of time and the quaternion arithmetic for a smooth turn. The squad rests on
 * the logarithm, which turns a unit quaternion into its axis times its angle, and on the
 * exponential, which turns it back. The functions expect unit quaternions, since a conjugate
 * stands in for the inverse and `w` is read as a cosine.
 */
#include "rooms/camera/SplineMathUtils.h"

namespace SplineMathUtils {
namespace {

constexpr float quarterTurn = pi / 2;
constexpr float leastSine = 0.0001f;
constexpr float leastGap = 0.00001f;

Vec3 VectorOf(Quat q) { return {q.x, q.y, q.z}; }

}  // namespace

// The speed follows a sine up to `k1`, is steady up to `k2` and then falls off, and dividing by
// the whole distance makes the end 1. With 0.25 and 0.75 the parts are about 0.159, 0.5 and 0.159,
// so a `t` of 0.25 gives about 0.19, and 0.5 gives 0.5.
float Ease(float t, float k1, float k2) {
    const float speedingUp = k1 / quarterTurn;
    const float steady = k2 - k1;
    const float slowingDown = (1 - k2) / quarterTurn;
    const float whole = speedingUp + steady + slowingDown;

    if (t < k1) return speedingUp * (std::sin(t / k1 * quarterTurn - quarterTurn) + 1) / whole;
    if (t < k2) return (speedingUp + t - k1) / whole;
    return (speedingUp + steady + slowingDown * std::sin((t - k2) / (1 - k2) * quarterTurn)) / whole;
}

float GetQuatLength(Quat q) { return glm::length(q); }

Quat GetQuatConjugate(Quat q) { return glm::conjugate(q); }

Quat GetQuatLog(Quat q) {
    // Rounding can push `w` just past 1, where the arc cosine is not a number.
    const float angle = std::abs(q.w) < 1 ? std::acos(q.w) : 0;
    const float sine = std::sin(angle);
    // Near a zero sine the quotient approaches 1, so the vector part is used as it is instead of
    // dividing by almost nothing.
    return {0, std::abs(sine) > leastSine ? VectorOf(q) * (angle / sine) : VectorOf(q)};
}

Quat GetQuatExp(Quat q) {
    const float angle = glm::length(VectorOf(q));
    const float sine = std::sin(angle);
    return {std::cos(angle), std::abs(sine) > leastSine ? VectorOf(q) * (sine / angle) : VectorOf(q)};
}

Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2) {
    const Quat inverse = GetQuatConjugate(q1);
    // When the turns to both neighbours are equal and opposite, their logarithms cancel out and
    // the control is `q1` itself.
    return q1 * GetQuatExp((GetQuatLog(inverse * q0) + GetQuatLog(inverse * q2)) * -0.25f);
}

Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1) {
    const Quat direct = SplineMathUtils::Slerp(q0, q1, t);
    const Quat bent = SplineMathUtils::Slerp(a0, a1, t);
    // The weight is 0 at both ends and 0.5 in the middle, so the controls bend the way but the
    // turn still meets `q0` and `q1`.
    return SplineMathUtils::Slerp(direct, bent, 2 * t * (1 - t));
}

Quat Slerp(Quat p, Quat q, float t) {
    const float cosine = glm::dot(p, q);
    if (1 + cosine <= leastGap) {
        const Quat perpendicular{p.z, Vec3(-p.y, p.x, -p.w)};
        return p * std::sin((1 - t) * quarterTurn) + perpendicular * std::sin(t * quarterTurn);
    }
    // So close together the sine of the angle is almost 0, and plain weights replace the division
    // by it. This also catches a cosine that rounding put above 1.
    if (1 - cosine <= leastGap) return p * (1 - t) + q * t;

    const float angle = std::acos(cosine);
    return (p * std::sin((1 - t) * angle) + q * std::sin(t * angle)) / std::sin(angle);
}

}  // namespace SplineMathUtils
