/*
 * Moves the jet's trigger volume and supplies the pusher's rules to the shared mover of carried
 * tiles. Sizes are saved before a push, stretched by an offset as it runs and put back afterwards.
 * The controller supplies the direction and the carried tiles, and learns which cell the far end
 * has reached.
 */
#include "features/objects/pusher/PusherTileAnimator.h"

#include "engine/Engine.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/pusher/PusherTileController.h"

REGISTER_TYPE(PusherTileAnimator, CarriedTilesMover);

void PusherTileAnimator::Init(PusherTile& pusher) {
    owner = pusher;
    pusherTileController = GetComponent<PusherTileController>();
    carrier = pusherTileController;
    triggerTransform = pusher.TriggerTransform();
}

void PusherTileAnimator::StoreInitialTriggerParameters() {
    if (!triggerTransform) return;
    initialTriggerScale = triggerTransform->LocalScale();
    initialTriggerPosition = triggerTransform->LocalPosition();
    triggerExpandingMultiplier = 1;
}

// Growing by the offset while moving by half of it keeps the near end in place: 0.4 upwards adds
// 0.4 to the height and 0.2 to the position. Downwards and leftwards the values turn negative, so
// the limits are symmetric.
void PusherTileAnimator::UpdateTriggerPosition(float offset) {
    if (!triggerTransform) return;
    const float length = owner->EffectLength() * triggerLengthPercentage;
    const Vec3 side = pusherTileController->CarryDirection();
    triggerTransform->SetLocalScale(
        glm::clamp(triggerTransform->LocalScale() + side * (offset * triggerExpandingMultiplier), -length, length));
    triggerTransform->SetLocalPosition(
        glm::clamp(triggerTransform->LocalPosition() + side * (offset / 2), -length / 2, length / 2));
    // The centre lies halfway along the jet, so doubling its offset gives the far end.
    const Vec3 farEnd = owner->LocalPosition() + 2.0f * triggerTransform->LocalPosition();
    pusherTileController->BlockPiece(TileCarrier::GetHoveredBoardPiece(farEnd));
}

void PusherTileAnimator::RestoreTriggerParameters() {
    if (!triggerTransform) return;
    triggerTransform->SetLocalScale(initialTriggerScale);
    triggerTransform->SetLocalPosition(initialTriggerPosition);
}

void PusherTileAnimator::StabilizePushedTiles() {
    const float step = FrameOffset();
    for (const CarriedTile& carried : pusherTileController->PushedTiles()) {
        if (carried.tile) StartRoutine(StabilizePushedTileTask(carried.tile, step));
    }
}

// With a length of 4 and a factor of 1.7, a duration of 2.1 gives about 3.24 units a second and
// 1.5 about 4.53, so a shorter effect moves faster.
float PusherTileAnimator::FrameOffset() const {
    return owner->EffectLength() * owner->EffectSpeedFactor() / owner->EffectDuration() * Time::Delta();
}

bool PusherTileAnimator::HoldsBack(int index, float offset) const {
    return pusherTileController->HasPushedTileAheadOnSamePiece(index, offset);
}

// SpendUnlandable has the first say; flowers and suns are then used up here, and any other tile
// gives false.
bool PusherTileAnimator::OnCannotLand(NormalTile& tile, Match3BoardPiece& cell) {
    if (SpendUnlandable(tile)) return true;
    if (const auto flower = AnswersOf<RemovableTile>(&tile, TileSpawnType::RainbowFlowerTile)) {
        flower->TotalDestroy();
        return true;
    }
    if (const auto sun = AnswersOf<GrowingTile>(&tile, TileSpawnType::SunTile)) {
        // It bursts over the cell it came to, which it does not take from the barrier there.
        tile.SetBoardPieceRef(cell);
        tile.SetIsMoving(false);
        sun->Explode();
        return true;
    }
    return false;
}
