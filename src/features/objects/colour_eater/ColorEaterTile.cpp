/*
 * Moves an eater onto neighbouring tiles of its colour and pays one hit point for each.
 * TryToMoveColorEater picks and reserves a target, MoveColorEaterTo destroys the food and takes
 * over the cell, and MoveComplete pays the point and tries again, so a chain runs until no food or
 * no points are left. At 0 points StartDestroyAnim frees the cell and flies the tile out. canMove
 * locks out a second move, while eating tells the board that one is under way.
 */
#include "features/objects/colour_eater/ColorEaterTile.h"

#include "board/boosters/BasicItem.h"
#include "board/goals/LoseMoves.h"
#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/special_tiles/BombTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ParticleSystemExtension.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/components/SlideInAnimation.h"

REGISTER_TYPE(ColorEaterTile, NormalTile);

namespace {

const GrammarEntry eaterCode{TileCodeRow{.code = 21, .kind = TileSpawnType::ColorEaterTile}};
const SoundRow eatingSound{ColorEaterTile::OnColorEaterStartEating, PooledSound{.id = "ghost_eating_sfx"}};
const SoundRow fullSound{ColorEaterTile::OnColorEaterDestroyed, PooledSound{.id = "ghost_full_sfx"}};

constexpr int effectsCameraLayer = 18;
constexpr float stableBoardPollSeconds = 0.1f;

Match3BoardGameLogic& ColorEaterLogic() { return *Match3BoardGameLogic::Instance(); }

}  // namespace

void ColorEaterTile::Describe(TypeBuilder<ColorEaterTile>& type) {
    type.Field("moveDuration", &ColorEaterTile::moveDuration)
        .Field("maxHP", &ColorEaterTile::maxHP)
        .Field("withDiagonal", &ColorEaterTile::withDiagonal)
        .Field("moveOnStable", &ColorEaterTile::moveOnStable)
        .Field("outDuration", &ColorEaterTile::outDuration)
        .Field("HPlabel", &ColorEaterTile::HPlabel)
        .Field("MoveVFX", &ColorEaterTile::MoveVFX)
        .Field("endPointDestroyAnim", &ColorEaterTile::endPointDestroyAnim);
}

void ColorEaterTile::OnWake() {
    NormalTile::OnWake();
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &ColorEaterTile::HandleOnPostStableBoard);
    BasicItem::OnStartUsingAnyItem.Subscribe(this, &ColorEaterTile::HandleOnStartUsingAnyItem);
    // One with no hit points would leave the moment it came.
    if (maxHP <= 0) Log::Error("[ColorEaterTile] {} needs a maxHP above 0", Object().Name());
    animator = GetComponent<Animator>();
    SetHP(maxHP);
}

void ColorEaterTile::OnDestroy() {
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &ColorEaterTile::HandleOnPostStableBoard);
    BasicItem::OnStartUsingAnyItem.Unsubscribe(this, &ColorEaterTile::HandleOnStartUsingAnyItem);
    // The logic may be gone before the tile is, so its events are left only while it still exists;
    // the static ones above need no such check.
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        if (logic->loseConditions) logic->loseConditions->OnNewMove.Unsubscribe(this, &ColorEaterTile::HandleOnNewMove);
        logic->OnWinFinished.OnEventRaised.Unsubscribe(this, &ColorEaterTile::HandleOnEndGameFinished);
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &ColorEaterTile::HandleOnEndGameFinished);
    }
    NormalTile::OnDestroy();
}

void ColorEaterTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    OnColorEaterSpawned.Raise(*this);
    potentialTargets.clear();
    Match3BoardGameLogic& logic = ColorEaterLogic();
    if (logic.loseConditions) logic.loseConditions->OnNewMove.Subscribe(this, &ColorEaterTile::HandleOnNewMove);
    logic.OnWinFinished.OnEventRaised.Subscribe(this, &ColorEaterTile::HandleOnEndGameFinished);
    logic.OnFreeFall.OnEventRaised.Subscribe(this, &ColorEaterTile::HandleOnEndGameFinished);
    StartRoutine(WaitForStableAndTryMove());
    // One that arrives after the first move may eat at once.
    if (const Ref<LoseMoves> moves = logic.loseConditions.As<LoseMoves>();
        moves && moves->RemainingMoves() < moves->StartMoves()) {
        isBeforeFirstMove = false;
    }
    EnableMoveVFX(false);
}

// Gives the eater its try on arrival even when moveOnStable is off and HandleOnPostStableBoard
// does nothing.
Routine ColorEaterTile::WaitForStableAndTryMove() {
    while (!ColorEaterLogic().IsBoardStable()) co_await Seconds{stableBoardPollSeconds};
    TryToMoveColorEater();
}

// canMove is the eater's own lock: it is taken when a move is chosen, given back after it, and
// left closed at 0 hit points or at the end of the game.
bool ColorEaterTile::CanMove() const {
    return canMove && !isTileSwitching && !IsMoving() && !BoardShuffleController::IsReshuffling() && !isBeforeFirstMove;
}

void ColorEaterTile::HandleOnPostStableBoard() {
    if (moveOnStable) TryToMoveColorEater();
}

void ColorEaterTile::HandleOnNewMove() {
    // The first move is all this waits for, so the handler then unsubscribes itself.
    isBeforeFirstMove = false;
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance(); logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &ColorEaterTile::HandleOnNewMove);
    }
}

void ColorEaterTile::HandleOnStartUsingAnyItem(BasicItem& /*item*/) {
    // Using an item counts as a beginning too, even if no move has been made yet.
    isBeforeFirstMove = false;
    BasicItem::OnStartUsingAnyItem.Unsubscribe(this, &ColorEaterTile::HandleOnStartUsingAnyItem);
}

bool ColorEaterTile::IsValidTile(const Ref<NormalTile>& tile) const {
    // The "Marked" tag is put on a tile by the eater that chose it, which keeps a second eater of
    // that colour from choosing the same food.
    return tile && tile->TileColor() == TileColor() && !tile->IsDestroying() && !tile->IsMoving() &&
           !tile->IsMatched() && !tile->isTileSwitching && tile->Object().Tag() != "Marked" && tile->isDestructible &&
           tile->IsUserMoveable();
}

CellList ColorEaterTile::FindTargets() const {
    CellList targets;
    const Ref<Match3BoardPiece>& cell = BoardPiece();
    if (!cell) return targets;
    // Without diagonals the step of 2 visits links 0, 2, 4 and so on, which relies on LinkType
    // alternating between straight and diagonal, starting with a straight one.
    for (int link = 0; link < numLinkTypes; link += withDiagonal ? 1 : 2) {
        const Ref<Match3BoardPiece>& neighbour = cell->GetNeighbor(static_cast<LinkType>(link));
        if (neighbour && IsValidTile(neighbour->Tile())) targets.push_back(neighbour);
    }
    return targets;
}

bool ColorEaterTile::UpdatePotentialTargets() {
    potentialTargets = FindTargets();
    return !potentialTargets.empty();
}

bool ColorEaterTile::HasPendingAction() const {
    // Asked first because canMove is already false during a move, so the test below would answer
    // no.
    if (eating) return true;
    // An eater that the end of the level or the player's first move holds back, or that only moves when it arrives,
    // will not take the target beside it, and must not hold the level up.
    return moveOnStable && CanMove() && currentHP > 0 && !FindTargets().empty();
}

void ColorEaterTile::TryToMoveColorEater() {
    if (!CanMove()) return;
    UpdatePotentialTargets();
    // Closed before a target is taken, so that a call arriving meanwhile returns at CanMove.
    // Without a target it opens again at once; otherwise MoveComplete opens it.
    canMove = false;
    if (potentialTargets.empty()) {
        canMove = true;
        return;
    }
    // The last target in link order is never chosen when there are two or more.
    const int index = Random::Range(0, static_cast<int>(potentialTargets.size()) - 1);
    const Ref<Match3BoardPiece> target = potentialTargets.at(static_cast<size_t>(index));
    if (const Ref<NormalTile> food = target->Tile()) {
        // Tag, flag and block count reserve the food and its cell. The added block is taken off
        // again in MoveColorEaterTo, once the eater holds the cell.
        food->Object().SetTag("Marked");
        food->isUserMoveable = false;
        target->SetBlockCount(target->BlockCount() + 1);
        MoveColorEaterTo(target);
    }
}

// Expects the target's block count to have been raised by one, as TryToMoveColorEater does, since
// it lowers it at the end.
void ColorEaterTile::MoveColorEaterTo(const Ref<Match3BoardPiece>& target) {
    if (!target) return;
    EnableMoveVFX(true);
    // Set before the board is asked to check its stability, so HasPendingAction already answers
    // yes during that check.
    eating = true;
    SetIsMoving(true);
    SetGravityUpdateEnabled(false);
    ColorEaterLogic().TryCheckStableBoard();
    if (const Ref<NormalTile> food = target->Tile()) {
        // Cleared before Destroy, so that the bomb's destruction already finds it off.
        if (const Ref<BombTile> bomb = food.As<BombTile>()) bomb->spawnTimeBomb = false;
        food->Destroy();
    }
    OnColorEaterStartEating.Raise(*this);
    PlayMoveAnimation();
    Tween::On(this, moveDuration)
        .LocalPosition(target->LocalPosition())
        .OnComplete(this, &ColorEaterTile::MoveComplete);

    const Ref<Match3BoardPiece> oldCell = BoardPiece();
    // The cells change hands now, not when the tween ends, so for moveDuration the eater belongs
    // to the target while still drawn on its way. The old cell is emptied only if it still holds
    // this tile.
    if (oldCell && oldCell->Tile() == this) oldCell->SetTile({});
    target->SetTile(*this);
    target->SetBlockCount(target->BlockCount() - 1);
    potentialTargets.clear();
}

void ColorEaterTile::MoveComplete() {
    // Has to be cleared before the next try, because CanMove refuses a tile that is moving.
    SetIsMoving(false);
    SetHP(currentHP - 1);
    eating = false;
    if (currentHP > 0) canMove = true;
    // Switched off before the next try, which turns the effect on again for its own move; the
    // other way round, a chained move would run without it.
    EnableMoveVFX(false);
    if (currentHP > 0) TryToMoveColorEater();
    // A chained move has set eating again, and gravity stays off for it. With 2 points and enough
    // food, the first move leaves 1 and starts another with gravity still off; the second leaves 0
    // and turns gravity back on.
    if (!eating) SetGravityUpdateEnabled(true);
}

void ColorEaterTile::PlayMoveAnimation() {
    if (animator) animator->SetTrigger("move");
}

void ColorEaterTile::EnableMoveVFX(bool enabled) {
    for (const Ref<ParticleSystem>& system : MoveVFX) {
        if (system) ParticleSystemExtension::EnableEmission(*system, enabled);
    }
}

void ColorEaterTile::SetHP(int value) {
    // A negative value is not stored, yet the test for 0 below still runs. A maxHP of -1 therefore
    // leaves currentHP at its initial 0, and the eater leaves as it would with 0.
    if (value >= 0) {
        currentHP = value;
        if (HPlabel) HPlabel->SetText(std::to_string(currentHP));
        if (animator) animator->SetInteger("hp", currentHP);
    }
    if (currentHP != 0) return;
    canMove = false;
    StartRoutine(StartDestroyAnim());
}

void ColorEaterTile::SetLayerRecursively(SceneObject& object, int layer) {
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(object, layer);
}

Routine ColorEaterTile::StartDestroyAnim() {
    if (HPlabel) HPlabel->Object().Destroy();
    // Raised while the tile is still on its cell, so handlers can read its place and colour.
    OnColorEaterDestroyed.Raise(*this);
    // The cell is given up before the flight, so the board need not wait for the animation.
    if (BoardPiece() && BoardPiece()->Tile() == this) BoardPiece()->SetTile({});
    wasOnAnyTileDestroyedRaised = true;

    const Ref<SlideInAnimation> slideIn = GetComponentInParent<SlideInAnimation>();
    const Ref<Camera> effectsCamera = Match3BoardGameLogic::Instance() ? ColorEaterLogic().effectsCamera : nullptr;
    if (slideIn && slideIn->MyCamera() && effectsCamera) {
        // It flies out over everything, through the camera of the effects.
        SetLayerRecursively(Object(), effectsCameraLayer);
        // Goes from the world to the viewport of one camera and back to the world through the
        // other, so the tile keeps its place on the screen when the camera changes. The end point
        // is converted the same way.
        const Vec3 viewport = slideIn->MyCamera()->WorldToViewport(WorldPosition());
        SetWorldPosition(effectsCamera->ViewportToWorld(viewport) + Vec3(0, 0, 4));
        const Vec3 scale = Object().LocalScale();
        Object().SetLocalScale({scale.x * 2.5f, scale.y * 2.5f, scale.z});
        const Vec3 end = effectsCamera->ViewportToWorld(slideIn->MyCamera()->WorldToViewport(endPointDestroyAnim));
        co_await Seconds{0.2f};
        Tween::On(this, outDuration).Position(end);
        // The two halves together last as long as the tween, so the tile goes when its flight
        // ends: with 1.5 seconds, 0.2 + 0.75 + 0.75 = 1.7 in all. Without the cameras it waits
        // 0.75 and goes from where it stands.
        co_await Seconds{outDuration * 0.5f};
        co_await Seconds{outDuration * 0.5f};
    } else {
        co_await Seconds{outDuration * 0.5f};
    }
    // PreDestroy refuses ordinary destruction, so the tile is removed through the base class
    // directly.
    NormalTile::TileDestroy(false);
}
