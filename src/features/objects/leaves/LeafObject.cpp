/*
 * Runs a leaf's life from its fall to its end. The pile that made it sets its owner and clip name,
 * then calls StartFalling once the leaf has popped out. From there it either reaches the end of
 * its tween and reports itself as missed, or is tapped first, reports itself as touched and adds
 * its score.
 */
#include "features/objects/leaves/LeafObject.h"

#include "board/effects/BottomCollider.h"
#include "board/goals/ScoreSystem.h"
#include "board/tiles/DestroyEffect.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "features/objects/leaves/LeavesSpawnerTile.h"

REGISTER_TYPE(LeafObject, Component);

namespace {

const SoundRow collectSound{LeafObject::OnLeafTouched, PooledSound{.id = "leaves_collect_sfx"}};

/// The bottom of the screen as the board sees it, or else a cell below its last row.
float BottomEdge() {
    if (const Ref<BottomCollider> bottom = BottomCollider::Instance()) return bottom->PosY();
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic || !logic->HasLevel()) return 0;
    const BoardData& board = logic->Board();
    return board.At({board.NumRows() - 1, 0}).WorldPosition().y - 1;
}

}  // namespace

void LeafObject::Describe(TypeBuilder<LeafObject>& type) {
    type.Field("timeLife", &LeafObject::timeLife)
        .Field("timeRadiusRandom", &LeafObject::timeRadiusRandom)
        .Field("destroyLeafEffect", &LeafObject::destroyLeafEffect)
        .Field("score", &LeafObject::score);
}

void LeafObject::OnStart() {
    sphereCollider = Object().GetComponentInChildren<SphereCollider>();
    RaiseOnLeafCreated();
}

// An empty name means that the player has no clips, and callers then leave the animation alone.
std::string LeafObject::RandomAnimationClipName(const ClipPlayer& animation) {
    const std::vector<AssetRef<Clip>>& clips = animation.Clips();
    if (clips.empty()) return {};
    return std::string(Random::Pick(clips)->PlayName());
}

void LeafObject::StartFalling() {
    const int row = spawnOwner && spawnOwner->BoardPiece() ? spawnOwner->BoardPiece()->BoardPosition().row : 0;
    const int wobble = Random::Range(timeLife - timeRadiusRandom, timeLife + timeRadiusRandom);
    // Each row further down the board adds a quarter second to a whole number of seconds drawn
    // around timeLife: row 4 with a draw of 7 gives 1 + 7 = 8 seconds.
    const float seconds = static_cast<float>(row) * 0.25f + static_cast<float>(wobble);
    Tween::On(this, seconds)
        .Position({0, BottomEdge() - leafHeight, 0})
        .OnComplete(this, &LeafObject::PlayMoveAnimationCompleted);

    if (const Ref<ClipPlayer> sway = Object().GetComponentInChildren<ClipPlayer>(); sway && !clipName.empty()) {
        // The pile holds the clip at speed 0 until now, so this is what sets the sway going. One
        // clip has a lower top speed, and its name is compared without regard to case or outer
        // spaces.
        const float fastest = Strings::ToLower(Strings::Trim(clipName)) == "leafmove2" ? 1.3f : 1.7f;
        sway->State(clipName).SetNormalizedSpeed(Random::Range(0.5f, fastest));
    }
    startedFalling = true;
}

void LeafObject::PlayMoveAnimationCompleted() {
    // The event comes before the destroy, so listeners still receive a whole leaf.
    RaiseOnLeafAutoDestroyed();
    Object().Destroy();
}

void LeafObject::OnInputReceived() {
    // While the leaf is still popping out of the pile the flag is false, and a tap does nothing.
    if (!startedFalling) return;
    // Only once: the object goes at the end of the frame.
    startedFalling = false;
    RaiseOnLeafTouched();
    if (const Ref<ScoreSystem> scores = ScoreSystem::Instance()) {
        scores->IncreaseMultiplier();
        scores->SetMultiplier(scores->Multiplier() - 1);
        scores->AddScore(score, true);
    }
    CreateDestroyEffect();
    // The end of the fall would report as missed a leaf that has already been reported as touched.
    Tween::StopAllOn(Object());
    Object().Destroy();
}

void LeafObject::CreateDestroyEffect() {
    if (!destroyLeafEffect) return;
    // The collider's object may be a child that stands apart from the root, so its place is
    // preferred for the effect.
    const Vec3 at = sphereCollider ? sphereCollider->Object().Position() : Object().Position();
    const Ref<SceneObject> effect = Instantiate(destroyLeafEffect, Placement{.position = at});
    const Ref<DestroyEffect> timing = effect->GetComponent<DestroyEffect>();
    effect->DestroyAfter(timing ? timing->lifeTime : 1);
}
