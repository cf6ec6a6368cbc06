#include "features/objects/pusher/PusherTileAnimator.h"

#include "engine/Engine.h"
#include "features/creatures/trolls/TrollTile.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/pusher/PusherTileController.h"
#include "features/objects/rainbow_flower/RainbowFlowerTile.h"
#include "features/objects/rose/RoseTile.h"
#include "features/objects/sun/SunTile.h"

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

void PusherTileAnimator::UpdateTriggerPosition(float offset) {
    if (!triggerTransform) return;
    const float length = owner->EffectLength() * triggerLengthPercentage;
    const Vec3 side = pusherTileController->CarryDirection();
    triggerTransform->SetLocalScale(
        glm::clamp(triggerTransform->LocalScale() + side * (offset * triggerExpandingMultiplier), -length, length));
    triggerTransform->SetLocalPosition(
        glm::clamp(triggerTransform->LocalPosition() + side * (offset / 2), -length / 2, length / 2));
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

float PusherTileAnimator::FrameOffset() const {
    return owner->EffectLength() * owner->EffectSpeedFactor() / owner->EffectDuration() * Time::Delta();
}

bool PusherTileAnimator::HoldsBack(int index, float offset) const {
    return pusherTileController->HasPushedTileAheadOnSamePiece(index, offset);
}

bool PusherTileAnimator::OnCannotLand(NormalTile& tile, Match3BoardPiece& cell) {
    const Ref<NormalTile> landing = tile;
    if (const Ref<RoseTile> rose = landing.As<RoseTile>()) {
        rose->isSpawningRoseLeaves = false;
        rose->SetHP(rose->MaxHP());
        return true;
    }
    if (const Ref<RainbowFlowerTile> flower = landing.As<RainbowFlowerTile>()) {
        flower->TotalDestroy();
        return true;
    }
    if (const Ref<TrollTile> troll = landing.As<TrollTile>()) {
        troll->SetHP(0);
        RemoveOutright(*troll);
        return true;
    }
    if (const Ref<SunTile> sun = landing.As<SunTile>()) {
        // It bursts over the cell it came to, which it does not take from the barrier there.
        sun->SetBoardPieceRef(cell);
        sun->SetIsMoving(false);
        sun->Explode();
        return true;
    }
    return false;
}
