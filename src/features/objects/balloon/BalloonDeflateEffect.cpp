/*
 * Moves a shrinking balloon by giving SeekBehaviour a new target every so often, until one of
 * those changes falls after deflationDuration and sends it away for good. OnStart takes the scale
 * to shrink to, the board's extent and the start time, which the later steps measure from. OnFrame
 * then shrinks it, renews the target, raises the sound's event once and leaves the rest of the
 * frame to the base class.
 */
#include "features/objects/balloon/BalloonDeflateEffect.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "features/kit/BoardArea.h"

REGISTER_TYPE(BalloonDeflateEffect, SeekBehaviour);

namespace {

// The effect plays nothing itself: it raises OnBalloonDeflate, which this row pairs with the
// sound.
const SoundRow deflateSound{BalloonDeflateEffect::OnBalloonDeflate,
                            PooledSound{.id = "balloon_deflate_sfx", .randomPitch = true}};

}  // namespace

void BalloonDeflateEffect::Describe(TypeBuilder<BalloonDeflateEffect>& type) {
    type.Field("deflationDuration", &BalloonDeflateEffect::deflationDuration)
        .Field("deflationSoundDelay", &BalloonDeflateEffect::deflationSoundDelay)
        .Field("minTimeChangeTarget", &BalloonDeflateEffect::minTimeChangeTarget)
        .Field("maxTimeChangeTarget", &BalloonDeflateEffect::maxTimeChangeTarget)
        .Field("minScaleFactor", &BalloonDeflateEffect::minScaleFactor)
        .Field("scaleSpeed", &BalloonDeflateEffect::scaleSpeed);
}

void BalloonDeflateEffect::OnStart() {
    SeekBehaviour::OnStart();
    minScale = Object().LocalScale() * minScaleFactor;
    // The board's own corners, whatever its size.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance(); logic && logic->HasLevel()) {
        const BoardArea area(logic->Board());
        const Vec3 topLeft = logic->Board().At({0, 0}).WorldPosition();
        const Vec3 bottomRight = logic->Board().At({area.LastRow(), area.LastColumn()}).WorldPosition();
        targetTopMargin = topLeft.y;
        targetLeftMargin = topLeft.x;
        targetBottomMargin = bottomRight.y;
        targetRightMargin = bottomRight.x;
    }
    deflationStartTime = Time::Now();
    // Three times the deflation time, 2.4 seconds by default, leaves room for the flight out after
    // the wandering.
    Object().DestroyAfter(3 * deflationDuration);
}

void BalloonDeflateEffect::OnFrame() {
    // Each frame closes a part of the gap that remains, so the shrinking slows down as it nears
    // minScale. At a scaleSpeed of 0.3 and 60 frames a second that part is 0.5 percent.
    Object().SetLocalScale(Lerp(Object().LocalScale(), minScale, scaleSpeed * Time::Delta()));
    // timeChangeTarget starts at 0, so the first target is picked without a wait. Once the balloon
    // is leaving, its target is no longer changed here.
    if (!isExitingBoard && Time::Now() > timeChangeTarget) {
        ChangeTarget();
        ChangeTimeChangeTarget();
    }
    if (ShouldPlaySound()) {
        RaiseOnBalloonDeflate();
        hasPlayedSound = true;
    }
    SeekBehaviour::OnFrame();
}

bool BalloonDeflateEffect::ShouldExitBoard() const { return Time::Now() - deflationStartTime > deflationDuration; }

bool BalloonDeflateEffect::ShouldPlaySound() const {
    return !hasPlayedSound && Time::Now() - deflationStartTime > deflationSoundDelay;
}

void BalloonDeflateEffect::ChangeTimeChangeTarget() {
    timeChangeTarget = Time::Now() + Random::Range(minTimeChangeTarget, maxTimeChangeTarget);
}

// On a board 8 high, wandering targets lie 1 to 4 units out, and the last one 24 to 25. Wandering
// turns the heading to one side or the other, within 30 degrees of square to the balloon's up
// axis; leaving keeps the up axis itself. The distance is laid off from the world's origin, and z
// is the balloon's own, so it stays in its plane.
void BalloonDeflateEffect::ChangeTarget() {
    const float height = targetTopMargin - targetBottomMargin;
    float angle = 0;
    float distance = 0;
    if (ShouldExitBoard()) {
        isExitingBoard = true;
        distance = Random::Range(3 * height, 3 * height + 1);
    } else {
        const bool left = Random::Range(0, 2) == 0;
        angle = left ? Random::Range(60.0f, 120.0f) : Random::Range(240.0f, 300.0f);
        distance = Random::Range(1.0f, height / 2);
    }
    const Vec3 heading = AngleAxis(angle, Axis::back) * Object().Up();
    targetPosition = heading * distance;
    targetPosition.z = Object().Position().z;
}
