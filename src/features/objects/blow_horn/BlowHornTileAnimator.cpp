/*
 * Moves what is seen in a horn's blow by small steps a frame: the wind's streaks and shape, the
 * snowball with its volume, and the carried tiles as they land. The wind controller's two routines
 * decide when each step is taken, while the offset, the expanding flag and the saved places are
 * kept here between calls. StoreInitialWindParameters has to run before a blow, with the nodes at
 * rest, because the clamps and both restores work from what it saved. Once the ball has rolled its
 * full length, the horn is told to break it.
 */
#include "features/objects/blow_horn/BlowHornTileAnimator.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "features/objects/blow_horn/BlowHornTile.h"
#include "features/objects/blow_horn/BlowHornTileWindController.h"

REGISTER_TYPE(BlowHornTileAnimator, CarriedTilesMover);

namespace {

// Set again by StoreInitialWindParameters; the wind's short forms cut it to 0.3, 0.35 or 0.6.
constexpr float fullSparksLifetime = 1;
/// How far the streaks slide over a whole scroll of the wind.
constexpr float streakTravel = 0.8f;
/// Where the snowball drifts to across the wind as it rolls, in the end cell's frame.
constexpr float snowballDriftY = -0.54f;

}  // namespace

void BlowHornTileAnimator::Init(BlowHornTile& horn) {
    owner = horn;
    blowHornWindController = GetComponent<BlowHornTileWindController>();
    carrier = blowHornWindController;
    windTransform = horn.WindTransform();
    triggerTransform = horn.TriggerTransform();
    snowballTransform = horn.SnowballTransform();
    if (windTransform) {
        for (int number = 1; number <= 3; ++number) {
            const Ref<SceneObject> streak = windTransform->FindChild(fmt::format("blowwind{}", number));
            if (!streak) continue;
            // Pushed together with its rest x, so one index serves both lists. A streak without a
            // material adds nothing to windMaterials, which is therefore walked in a loop of its
            // own.
            windStreaks.push_back(streak);
            windStreakRests.push_back(streak->LocalPosition().x);
            if (const Ref<SpriteRenderer> look = streak->GetComponent<SpriteRenderer>();
                look && !look->SharedMaterials().empty()) {
                windMaterials.push_back(look->OwnMaterial());
            }
        }
        SetWindOffset(0.5f);
    }
    if (const Ref<SceneObject>& sparks = horn.SparksTransform())
        sparksParticles = sparks->GetComponent<ParticleSystem>();
}

void BlowHornTileAnimator::SetWindOffset(float value) {
    windOffset = value;
    UpdateWindOffsetTexture();
}

void BlowHornTileAnimator::UpdateWindOffsetTexture() {
    for (const AssetRef<Material>& material : windMaterials) material->SetTextureOffset("_DetailTex", {windOffset, 0});
    for (size_t index = 0; index < windStreaks.size(); ++index) {
        if (!windStreaks[index]) continue;
        Vec3 place = windStreaks[index]->LocalPosition();
        // Offset 0.5 is the rest; 1 puts a streak 0.4 past its rest x and 1.5 puts it 0.8 past.
        // Counting from the stored rest and not from the current x keeps repeated calls from
        // adding up.
        place.x = windStreakRests[index] + (windOffset - 0.5f) * streakTravel;
        windStreaks[index]->SetLocalPosition(place);
    }
}

// Also resets the state of one blow: targets not yet chosen, offset capped at 1, volume growing.
// Run in mid-blow, it would save the moved places as the rest.
void BlowHornTileAnimator::StoreInitialWindParameters() {
    SetWindOffset(0.5f);
    if (triggerTransform) {
        initialTriggerScale = triggerTransform->LocalScale();
        initialTriggerPosition = triggerTransform->LocalPosition();
    }
    if (snowballTransform) {
        initialSnowballScale = snowballTransform->LocalScale();
        initialSnowballPosition = snowballTransform->LocalPosition();
    }
    if (windTransform) {
        windPositionBackup = windTransform->LocalPosition();
        windScaleBackup = windTransform->LocalScale();
    }
    if (sparksParticles) sparksParticles->startLifetime = fullSparksLifetime;
    hasResetTarget = false;
    isExpanding = true;
    maxWindOffset = 1;
    windPositionXTarget = windPositionBackup.x;
    windScaleXTarget = windScaleBackup.x;
    windScaleYTarget = windScaleBackup.y;
    triggerExpandingMultiplier = 2;
}

// Leaves hasResetTarget alone, so a later UpdateWindTransform in the same blow still chooses its
// own targets. An index outside 0 to 2 throws from at().
void BlowHornTileAnimator::SetWindTransform(int index) {
    if (sparksParticles) sparksParticles->startLifetime = particlesLifeTimes.at(index);
    if (!windTransform) return;
    Vec3 place = windTransform->LocalPosition();
    place.x = shrinkXOffsets.at(index);
    windTransform->SetLocalPosition(place);
    windTransform->SetLocalScale({shrinkXScales.at(index), shrinkYScales.at(index), windTransform->LocalScale().z});
}

void BlowHornTileAnimator::UpdateWindTransform(int index) {
    // The first call of a blow fixes the targets; a later call with another index changes only the
    // speed.
    if (!std::exchange(hasResetTarget, true)) {
        if (sparksParticles) sparksParticles->startLifetime = particlesLifeTimes.at(index);
        windPositionXTarget = shrinkXOffsets.at(index);
        windScaleXTarget = shrinkXScales.at(index);
        windScaleYTarget = shrinkYScales.at(index);
    }
    if (!windTransform) return;
    const float step = shrinkSpeeds.at(index) * Time::Delta();
    Vec3 place = windTransform->LocalPosition();
    // The place is stepped up and the scales down, and the span between rest and target holds them
    // however long the frame is. With index 0 and a rest scale of 1, a frame of 0.02 s takes off 4
    // * 0.02 = 0.08, so x goes to 0.92 and on down to 0.35.
    place.x = Clamp(place.x + step, std::min(windPositionBackup.x, windPositionXTarget),
                    std::max(windPositionBackup.x, windPositionXTarget));
    windTransform->SetLocalPosition(place);
    Vec3 scale = windTransform->LocalScale();
    scale.x = Clamp(scale.x - step, std::min(windScaleXTarget, windScaleBackup.x),
                    std::max(windScaleXTarget, windScaleBackup.x));
    scale.y = Clamp(scale.y - step, std::min(windScaleYTarget, windScaleBackup.y),
                    std::max(windScaleYTarget, windScaleBackup.y));
    windTransform->SetLocalScale(scale);
}

void BlowHornTileAnimator::WindOffsetUpdate() {
    SetWindOffset(Clamp(windOffset + owner->WindSpeed() * Time::Delta(), 0.5f, maxWindOffset));
}

// Takes effect once a blow, since it clears the flag it tests. The flag also lets the volume's
// place go on from half the length to the whole length.
void BlowHornTileAnimator::SwitchWindFromExpandToCollapse(double expandStartTime) {
    if (!isExpanding || Time::Now() < expandStartTime + owner->EffectDuration() * 0.5) return;
    isExpanding = false;
    maxWindOffset = 1.5f;
}

void BlowHornTileAnimator::TriggerAndSnowballUpdate(float offset) {
    const float length = owner->EffectLength() * triggerLengthPercentage;
    if (triggerTransform) {
        Vec3 scale = triggerTransform->LocalScale();
        scale.x = Clamp(scale.x + triggerExpandingMultiplier * offset, 0.0f, length);
        // The clamp returns exactly `length` at the top, so the comparison holds there; from then
        // on the volume shrinks towards 0.
        if (scale.x == length) triggerExpandingMultiplier = -triggerExpandingMultiplier;
        triggerTransform->SetLocalScale(scale);
        Vec3 place = triggerTransform->LocalPosition();
        const float farthest = initialTriggerPosition.x + (isExpanding ? length / 2 : length);
        place.x = std::min(farthest, place.x + offset);
        triggerTransform->SetLocalPosition(place);
    }
    // The volume above keeps moving after the ball is gone.
    if (!snowballTransform || !snowballTransform->IsActiveSelf()) return;
    Vec3 ball = snowballTransform->LocalPosition();
    // Twice the offset, the same rate at which the volume grows. For a length of 4 and an offset
    // of 0.05 the ball gains 0.1 a frame and arrives after 40 frames.
    ball.x += 2 * offset;
    const float rolled = ball.x - initialSnowballPosition.x;
    ball.y = initialSnowballPosition.y + (snowballDriftY - initialSnowballPosition.y) * rolled / length;
    snowballTransform->SetLocalPosition(ball);
    Vec3 turn = snowballTransform->LocalEulerAngles();
    // Rolls like a ball of radius 1: a way of 2 * offset is that many radians, or offset * 360 /
    // pi degrees.
    turn.z -= offset * 360 / std::numbers::pi_v<float>;
    snowballTransform->SetLocalEulerAngles(turn);
    // Grows from half its stored scale at the start, through 0.75 halfway, to the full scale at
    // the end.
    snowballTransform->SetLocalScale(Vec3(rolled * 0.5f / length + 0.5f) * initialSnowballScale);
    if (rolled >= length) owner->BreakSnowball();
}

// The sparks' lifetime is not put back here; StoreInitialWindParameters does that.
void BlowHornTileAnimator::RestoreWindParameters() {
    if (!windTransform) return;
    windTransform->SetLocalPosition(windPositionBackup);
    windTransform->SetLocalScale(windScaleBackup);
}

void BlowHornTileAnimator::RestoreSnowballParameters() {
    if (triggerTransform) {
        triggerTransform->SetLocalScale(initialTriggerScale);
        triggerTransform->SetLocalPosition(initialTriggerPosition);
    }
    if (snowballTransform) {
        snowballTransform->SetLocalScale(initialSnowballScale);
        snowballTransform->SetLocalPosition(initialSnowballPosition);
        // The ball's angle is not saved beforehand; zero counts as its rest.
        snowballTransform->SetLocalEulerAngles({0, 0, 0});
    }
}

Routine BlowHornTileAnimator::StabilizePushedTilesTask() {
    // Walks a copy, because the routine is suspended while each tile lands and the controller's
    // list may change meanwhile.
    for (const CarriedTile& carried : std::vector(blowHornWindController->PushedTiles())) {
        if (!carried.tile) continue;
        co_await StartRoutine(StabilizePushedTileTask(carried.tile, std::nullopt));
    }
}

// Has to stay equal to the wind controller's FrameOffset, so that both move tiles at one speed.
float BlowHornTileAnimator::FrameOffset() const { return owner->SnowballSpeed() * Time::Delta(); }

bool BlowHornTileAnimator::OnCannotLand(NormalTile& tile, Match3BoardPiece& /*cell*/) { return SpendUnlandable(tile); }

void BlowHornTileAnimator::OnLanded(NormalTile& tile) {
    // A tile that lands while the blow is still carrying is left alone here; the reset is for
    // those that land later.
    if (!blowHornWindController->IsCarrying()) blowHornWindController->SetPushedTileToInitialState(tile);
}
