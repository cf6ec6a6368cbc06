/*
 * Runs a wheel from its starting hit points to its burst. A match beside it, a destroy request or
 * a stop over another tile's cell asks the spinning controller to roll; the contact listener then
 * reports the tiles and cells it meets. Points change through SetHP, and at 0 that starts
 * StartDestroyAnim, which ends in TileDestroy. The controller's canSpin is a shared switch: the
 * end of the game, a teleport and the burst turn it off, while an accepted offer or a finished
 * teleport turns it on again.
 */
#include "features/objects/fireworks_wheel/FireworksWheelTile.h"

#include "board/effects/TilesTriggerListener.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/special_tiles/BombTile.h"
#include "board/tiles/TilesDictionary.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "features/kit/TeleporterEnd.h"
#include "features/kit/TileAnswers.h"
#include "features/kit/TileKinds.h"
#include "features/objects/fireworks_wheel/FireworksTileHPController.h"
#include "features/objects/fireworks_wheel/FireworksWheelTileSpinningController.h"

REGISTER_TYPE(FireworksWheelTile, NormalTile);

namespace {

constexpr int wheelTileCode = 29;

/// The label has places for five hit points at most, so a level whose wheels would start with more is refused.
void ValidateWheels(const LevelData& level) {
    // A position may list several possible values, and one wheel among them is enough to make the
    // check necessary.
    const bool hasWheels = std::ranges::any_of(level.Positions(), [&](BoardCoord position) {
        return std::ranges::any_of(level.PossibleValues(position),
                                   [](LayoutValue value) { return value.TileCode() == wheelTileCode; });
    });
    if (!hasWheels) return;
    TilesDictionary templates;
    for (const TileColorType color : allTileColors) {
        const Ref<FireworksWheelTile> wheel =
            templates.Get(TileSpawnType::FireworksWheelTile, color).As<FireworksWheelTile>();
        if (!wheel) continue;
        // A template left at 0 is checked as 5 and passes, while one set to 7 or -1 is refused.
        // The value of FireworksTileHPController is not read here; OnWake checks its range.
        const int startHP = wheel->maxHP != 0 ? wheel->maxHP : FireworksWheelTile::mostHP;
        if (startHP < 0 || startHP > FireworksWheelTile::mostHP) {
            throw LevelFormatError(
                fmt::format("a {} fireworks wheel would start with {} hit points, and its label has "
                            "places for 0 to {}",
                            EnumName(color), startHP, FireworksWheelTile::mostHP));
        }
    }
}

const GrammarEntry wheelCode{TileCodeRow{.code = wheelTileCode, .kind = TileSpawnType::FireworksWheelTile}};
const GrammarEntry wheelStep{BoardStepRow{.rank = wheelTileCode, .validate = ValidateWheels}};
const SoundRow fireworksWheelHitSound{FireworksWheelTile::OnFireworksWheelTileHit,
                                      PooledSound{.id = "fireworks_wheel_hit_sfx", .randomPitch = true}};
const SoundRow eatSound{FireworksWheelTile::OnFireworksWheelTileEat, PooledSound{.id = "fireworks_wheel_eat_sfx"}};
const SoundRow fireworksWheelBurstSound{FireworksWheelTile::OnFireworksWheelTileDestroy,
                                        PooledSound{.id = "fireworks_wheel_destroy_sfx", .randomPitch = true}};

constexpr float explosionSeconds = 3;

}  // namespace

void FireworksWheelTile::Describe(TypeBuilder<FireworksWheelTile>& type) {
    type.Field("maxHP", &FireworksWheelTile::maxHP)
        .Field("explosionTemplate", &FireworksWheelTile::explosionTemplate)
        .Field("HPlabel", &FireworksWheelTile::HPlabel)
        .Field("cachedSphereTileCollider", &FireworksWheelTile::cachedSphereTileCollider)
        .Field("cachedTriggerTransform", &FireworksWheelTile::cachedTriggerTransform)
        .Field("cachedTriggerCollider", &FireworksWheelTile::cachedTriggerCollider)
        .Field("cachedModelTransform", &FireworksWheelTile::cachedModelTransform)
        .Field("cachedDiscTransform", &FireworksWheelTile::cachedDiscTransform)
        .Field("cachedSpinnersScaleTransform", &FireworksWheelTile::cachedSpinnersScaleTransform)
        .Field("cachedSpinnersRenderer", &FireworksWheelTile::cachedSpinnersRenderer)
        .Field("cachedParticleSystem", &FireworksWheelTile::cachedParticleSystem)
        .Field("spinMovingSpeed", &FireworksWheelTile::spinMovingSpeed)
        .Field("minTilesToMoveTotal", &FireworksWheelTile::minTilesToMoveTotal)
        .Field("minTilesToMoveAfterBounce", &FireworksWheelTile::minTilesToMoveAfterBounce)
        .Field("triggerDelay", &FireworksWheelTile::triggerDelay)
        .Field("animationsBlendDuration", &FireworksWheelTile::animationsBlendDuration)
        .Field("destroyDelay", &FireworksWheelTile::destroyDelay)
        .Field("explosionZOffset", &FireworksWheelTile::explosionZOffset);
}

void FireworksWheelTile::OnWake() {
    NormalTile::OnWake();
    // The box is the tile's own collider; the sphere only rolls with it.
    cachedCollider = GetComponent<BoxCollider>();
    // The template's own number comes first, then the controller's, then mostHP when there is no
    // controller. A controller set to 8 is logged and cut to 5, the last place in hpLabelOffsets.
    int startHP = maxHP;
    if (startHP == 0) {
        const Ref<FireworksTileHPController> controller = FireworksTileHPController::Instance();
        startHP = controller ? controller->maxHP : mostHP;
    }
    if (startHP < 0 || startHP > mostHP) {
        Log::Error("[FireworksWheelTile] {} starts with {} hit points, where its label has places for 0 to {}",
                   Object().Name(), startHP, mostHP);
        startHP = Clamp(startHP, 0, mostHP);
    }
    // Set directly and not through SetHP, which uses animationController, created only further
    // down, and would also raise the eat event.
    currentHP = startHP;
    if (HPlabel) HPlabel->SetText(std::to_string(currentHP));

    neighbours = NeighbourMatchesListener::AddTo(*this);
    // Listening waits for InitAfterAttachedToBoard, because the neighbours are known only once the
    // wheel has a cell.
    neighbours->listensOnStart = false;
    neighbours->OnNeighborTileDestroy.Subscribe(this, &FireworksWheelTile::OnNeighborDestroyed);
    if (cachedTriggerTransform) {
        if (const Ref<TilesTriggerListener> contact = cachedTriggerTransform->GetComponent<TilesTriggerListener>()) {
            contact->OnTileEntered.Subscribe(this, &FireworksWheelTile::OnTileHitByFireworksWheel);
            contact->OnBoardPieceEntered.Subscribe(this, &FireworksWheelTile::OnBoardPieceHitByFireworksWheel);
        }
        // Switched off once its handlers are in place, so a wheel that has not rolled yet gets no
        // contacts from it.
        cachedTriggerTransform->SetActive(false);
    }
    if (cachedSphereTileCollider) cachedSphereTileCollider->SetEnabled(false);
    animationController = std::make_unique<FireworksWheelTileAnimator>(*this);
    animationController->animationsBlendDuration = 1;
    spinningController = Object().AddComponent<FireworksWheelTileSpinningController>();
    spinningController->owner = Ref<FireworksWheelTile>(*this);
}

void FireworksWheelTile::OnDestroy() {
    // The listener exists only after OnWake, hence the check. RegisterEvents needs none, since it
    // returns at once when nothing is registered.
    if (neighbours) ClearNeighborSubscription();
    RegisterEvents(false);
    NormalTile::OnDestroy();
}

void FireworksWheelTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    RegisterEvents(true);
    RenewNeighborSubscription();
    // A wheel that comes from behind a mask starts with its number hidden; OnFrame brings it back
    // once the wheel has moved far enough.
    isHPHidden = isSpawnedFromBehindMask;
}

void FireworksWheelTile::RegisterEvents(bool subscribe) {
    // Makes repeated calls harmless: a second attach does not subscribe twice, and OnDestroy may
    // follow a burst that has already unregistered.
    if (subscribe == areEventsRegistered) return;
    areEventsRegistered = subscribe;
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (subscribe) {
        if (logic) {
            logic->OnLoseFinished.OnEventRaised.Subscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
            logic->OnWinFinished.OnEventRaised.Subscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
            logic->OnFreeFall.OnEventRaised.Subscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
        }
        Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &FireworksWheelTile::HandleOnPostStableBoard);
        TeleporterEnd::OnGlobalTeleportStarted.Subscribe(this, &FireworksWheelTile::HandleOnGlobalTeleportStarted);
        TeleporterEnd::OnGlobalTeleportFinished.Subscribe(this, &FireworksWheelTile::HandleOnGlobalTeleportFinished);
        return;
    }
    // The game logic may be gone by now. The static events below do not depend on it and are
    // released either way.
    if (logic) {
        logic->OnLoseFinished.OnEventRaised.Unsubscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
        logic->OnWinFinished.OnEventRaised.Unsubscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
        logic->OnFreeFall.OnEventRaised.Unsubscribe(this, &FireworksWheelTile::HandleOnEndGameFinished);
    }
    // HandleOnPostStableBoard makes this subscription, not the branch above, so it has to be
    // dropped here in case no offer was accepted.
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &FireworksWheelTile::HandleOnAcceptOffer);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &FireworksWheelTile::HandleOnPostStableBoard);
    TeleporterEnd::OnGlobalTeleportStarted.Unsubscribe(this, &FireworksWheelTile::HandleOnGlobalTeleportStarted);
    TeleporterEnd::OnGlobalTeleportFinished.Unsubscribe(this, &FireworksWheelTile::HandleOnGlobalTeleportFinished);
}

void FireworksWheelTile::RenewNeighborSubscription() {
    // A moving wheel gets no new subscription. At rest the old one is cleared first, so that
    // neighbours of a former cell are not kept, and without a cell nothing is listened to.
    if (IsMoving()) return;
    ClearNeighborSubscription();
    if (BoardPiece()) neighbours->ListenNeighborMatches(true);
}

void FireworksWheelTile::ClearNeighborSubscription() { neighbours->ListenNeighborMatches(false); }

void FireworksWheelTile::RegisterNeighborBoardPieces(bool subscribe) {
    // Subscribing reads the wheel's cell, so it must have one. Unsubscribing passes an empty list
    // and does not touch the cell.
    neighbours->ListenTo(subscribe ? BoardPiece()->SideNeighbors() : CellList{});
}

void FireworksWheelTile::RaiseEventTileMovingChanged() {
    NeighbourMatchesListener::FollowRest(
        *this, [this] { RenewNeighborSubscription(); }, [this] { ClearNeighborSubscription(); });
    NormalTile::RaiseEventTileMovingChanged();
}

void FireworksWheelTile::RaiseEventSwitchSuccess(NormalTile& neighborTile) {
    NormalTile::RaiseEventSwitchSuccess(neighborTile);
    // A switch puts the wheel in another cell, so its neighbours have to be looked up again.
    RenewNeighborSubscription();
}

void FireworksWheelTile::OnNeighborDestroyed(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& cell,
                                             NormalTile& neighbor) {
    if (IsMoving() || !neighbor.IsAlive()) return;
    // Only a run beside it sets it rolling; a tile that something else removed does not.
    if (!neighbor.IsMatched()) return;
    if (BoardPiece() && neighbor.BoardPiece()) {
        // The offset tells on which side the match was. The index of the matching link type is
        // cast straight to a side, so sideLinkTypes and OrthogonalTileSides must keep the same
        // order. When no side matches, hitDirection keeps its earlier value and the wheel still
        // starts.
        const BoardCoord offset = cell.BoardPosition() - BoardPiece()->BoardPosition();
        for (int side = 0; side < 4; ++side) {
            if (OffsetOf(sideLinkTypes.at(side)) == offset)
                spinningController->hitDirection = static_cast<OrthogonalTileSides>(side);
        }
    }
    spinningController->StartSpinning();
}

bool FireworksWheelTile::PreDestroy() {
    spinningController->StartSpinning();
    return false;
}

void FireworksWheelTile::TileDestroy(bool useEffect) {
    // While points are left, removal turns into another roll. StartDestroyAnim gets through to the
    // base method because it runs with the points at 0.
    if (currentHP != 0) {
        spinningController->StartSpinning();
        return;
    }
    NormalTile::TileDestroy(useEffect);
}

void FireworksWheelTile::OnFrame() {
    NormalTile::OnFrame();
    FireworksWheelTileSpinningController& spin = *spinningController;
    // A wheel at rest over another tile's cell has been left there by something: it takes a point and moves on.
    if (IsAtRest() && BoardPiece() && !spin.isSpinning && !spin.isStoppingSpinning && spin.canSpin) {
        // The cell is looked up from the wheel's actual position, which can differ from the cell
        // it belongs to. Finding its own tile or none there means nothing is wrong.
        const Ref<Match3BoardPiece> under = FireworksWheelTileSpinningController::GetHoveredBoardPiece(LocalPosition());
        if (under && under->Tile() && under->Tile() != this) {
            Log::Info("[FireworksWheelTile {}] We've stopped and we're hovering. We should move again: {}",
                      Time::Frame(), Object().Name());
            // With one point left this brings the wheel to 0, and SetHP starts the burst.
            SetHP(currentHP - 1);
            spin.StartSpinning();
        }
    }
    if (isHPHidden) {
        // Either half a vertical tile of travel since spawning or one cell rolled across is enough
        // to show the number.
        if (distanceSinceSpawned >= Match3BoardRenderer::halfVertTileDistance || spin.numMovedBoardPieces >= 1) {
            isHPHidden = false;
            ShowHP();
        } else if (HPlabel) {
            // Cleared on every frame while hidden, because SetHP writes the number whenever points
            // change.
            HPlabel->SetText("");
        }
    }
    animationController->UpdateFireworksAnimation(spin.isSpinning);
    animationController->UpdateEatingAnimation();
}

void FireworksWheelTile::ShowHP() {
    if (HPlabel) HPlabel->SetText(std::to_string(currentHP));
}

void FireworksWheelTile::SetHP(int value) {
    if (value >= 0) {
        animationController->eatingStatus = FireworksWheelTileAnimator::EatingMode::Eating;
        currentHP = value;
        if (HPlabel) {
            Vec3 place = HPlabel->Object().LocalPosition();
            // The clamp keeps the lookup within the six places even for a value above 5. With 4
            // points left the label sits at x -0.01, with 3 at 0.
            place.x = hpLabelOffsets.at(static_cast<size_t>(Clamp(currentHP, 0, mostHP)));
            HPlabel->Object().SetLocalPosition(place);
            ShowHP();
        }
        OnFireworksWheelTileEat.Raise(*this);
    }
    // Reached for negative values too: a wheel at 0 that is given -1 stays at 0 and raises no eat
    // event, but still bursts if it has not begun to. IsDestroying keeps a second hit from
    // starting the routine again.
    if (currentHP == 0 && !IsDestroying()) StartRoutine(StartDestroyAnim());
}

Routine FireworksWheelTile::StartDestroyAnim() {
    // Marked before the first wait, so that hits during destroyDelay find the wheel already
    // bursting and start no second routine.
    SetIsDestroying(true);
    spinningController->canSpin = false;
    co_await Seconds{destroyDelay};
    if (HPlabel) HPlabel->Object().Destroy();
    OnFireworksWheelTileDestroy.Raise(*this);
    co_await NextFrame{};

    // What a rolling wheel holds; one that bursts at rest holds nothing, and gives back nothing.
    spinningController->ReleaseHolds();
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) logic->TryCheckStableBoard();
    ClearNeighborSubscription();
    if (explosionTemplate) {
        // The explosion is an object of its own with a life of three seconds, so it plays on after
        // the wheel is removed below.
        const Ref<SceneObject> explosion =
            Instantiate(explosionTemplate, Placement{.position = WorldPosition() - Vec3{0, 0, explosionZOffset}});
        explosion->DestroyAfter(explosionSeconds);
    }
    RegisterEvents(false);
    // The points are at 0 here, so this call reaches NormalTile::TileDestroy instead of setting
    // the wheel rolling.
    TileDestroy(false);
}

void FireworksWheelTile::OnTileHitByFireworksWheel(NormalTile& collidedTile) {
    FireworksWheelTileSpinningController& spin = *spinningController;
    // Leaving here costs no point, even when the colours match. Past this line a matching tile
    // costs one, and the handling goes on even if that was the last.
    if (&collidedTile == this || spin.ignoredTile == &collidedTile) return;
    // Its colour costs a point even when the rules below leave the tile alone.
    if (collidedTile.TileColor() == TileColor()) SetHP(currentHP - 1);
    if (spin.isSpinning) {
        // Contacts with the same wheel are counted in a row, and meeting a different one starts
        // again at 1. TriggerBrother uses the count to break up a pair that keeps colliding.
        if (const Ref<FireworksWheelTile> brother = Ref<NormalTile>(collidedTile).As<FireworksWheelTile>()) {
            if (brother != lastBrotherHit) {
                lastBrotherHit = brother;
                lastBrotherHitCount = 1;
            } else {
                ++lastBrotherHitCount;
            }
            // A wheel that lies behind the direction of travel is left alone, though the contact
            // has been counted.
            if (!IsApproaching(*brother)) return;
            // Only a wheel at rest is set rolling; one already on its way keeps its course. This
            // wheel turns in both cases, and the return keeps it from sending the other a destroy
            // request.
            if (!brother->Spinning().isSpinning) TriggerBrother(*brother);
            spin.shouldChangeDirectionFromExternalSources = true;
            return;
        }
    }
    const Ref<NormalTile> tile(collidedTile);
    // Comes before the exits below, so a blocker turns the wheel even when it is a tile that is
    // not to be destroyed.
    if (FireworksWheelTileDirectionChooser::IsBlockerTile(tile)) spin.shouldChangeDirectionFromExternalSources = true;
    if (tile.As<TimeBombTile>() || collidedTile.IsDestroying() || collidedTile.IsBrimora()) return;
    // A wave is set off along the axis returned for the hit direction, a pusher along the other
    // one: axis 0 becomes 1 - 0 = 1. Both then go on to the destroy request like any other tile.
    if (SweptTile* wave = AnswersOf<SweptTile>(tile, TileSpawnType::WaveTile)) {
        const int axis = FireworksWheelTileDirectionChooser::GetOrthogonalHitDirection(spin.hitDirection);
        wave->SetOffAcross(axis, BoardCoord{0, 0});
    } else if (SweptTile* pusher = AnswersOf<SweptTile>(tile, TileSpawnType::PusherTile)) {
        const int axis = FireworksWheelTileDirectionChooser::GetOrthogonalHitDirection(spin.hitDirection);
        pusher->SetOffAcross(1 - axis, BoardCoord{0, 0});
    }
    collidedTile.Destroy();
    // A tile that stands its ground, as one that only an exit takes, turns the wheel back like a blocker: rolling over
    // it, the wheel could only land on it and take its cell.
    if (collidedTile.IsInPlace()) spin.shouldChangeDirectionFromExternalSources = true;
}

void FireworksWheelTile::OnBoardPieceHitByFireworksWheel(Match3BoardPiece& cell) {
    if (const Ref<LayeredBoardPiece> layered = Ref<Match3BoardPiece>(cell).As<LayeredBoardPiece>()) {
        // A layered cell loses a layer only when it is empty or holds this wheel, so 3 layers
        // become 2; another tile on it shields the layers. Other cells lose their cover whatever
        // stands on them.
        if (!cell.Tile() || cell.Tile() == this) layered->SetNumLayers(layered->NumLayers() - 1);
    } else {
        cell.RemoveCover();
    }
}

bool FireworksWheelTile::IsApproaching(const Match3Tile& tile) const {
    // Positive means ahead, negative behind. Rolling along (1, 0, 0), a tile offset by (0.5, 0.2,
    // 0) gives 0.5 and counts, while one at (-1, 0, 0) gives -1 and does not. A tile exactly to
    // the side gives 0 and counts as approached.
    return glm::dot(spinningController->spinMovingDirection, tile.LocalPosition() - LocalPosition()) >= 0;
}

void FireworksWheelTile::TriggerBrother(FireworksWheelTile& brother) {
    FireworksWheelTileSpinningController& other = brother.Spinning();
    other.hitDirection = spinningController->hitDirection;
    // The count is 1 at the first contact, so this first applies at the sixth in a row. Clearing
    // both fields lets the next contact start at 1 again.
    if (lastBrotherHitCount > 5) {
        // Two wheels that keep knocking each other back and forth: the struck one rolls across.
        other.hitDirection =
            FireworksWheelTileDirectionChooser::GetOrthogonalHitDirection(spinningController->hitDirection) == 1
                ? OrthogonalTileSides::Right
                : OrthogonalTileSides::Top;
        lastBrotherHit = nullptr;
        lastBrotherHitCount = 0;
    }
    // The struck wheel's own chooser has the last word on the direction, after the crosswise
    // choice above, and it must be settled before StartSpinning.
    other.hitDirection = brother.DirectionChooser().AdjustHitDirection(*this, other.hitDirection);
    other.StartSpinning();
}

void FireworksWheelTile::HandleOnPostStableBoard() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->IsGameOver()) {
        // The board can become stable several times after the game is over; dropping the handler
        // first leaves a single subscription each time.
        Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &FireworksWheelTile::HandleOnAcceptOffer);
        Match3BoardGameLogic::OnAcceptOfferEvent.Subscribe(this, &FireworksWheelTile::HandleOnAcceptOffer);
    } else {
        // Only the count is reset, not lastBrotherHit: the next contact with the same wheel raises
        // it from 0 to 1, as a first contact would.
        lastBrotherHitCount = 0;
    }
}

void FireworksWheelTile::HandleOnAcceptOffer() {
    // The accepted offer lets the game go on, so the block set by HandleOnEndGameFinished is
    // lifted. The handler then removes itself, and a later game over subscribes it again.
    spinningController->canSpin = true;
    Match3BoardGameLogic::OnAcceptOfferEvent.Unsubscribe(this, &FireworksWheelTile::HandleOnAcceptOffer);
}

void FireworksWheelTile::HandleOnEndGameFinished(const std::string& /*eventName*/) {
    // Shared by the lose, win and free fall events. It bars the wheel from the roll that OnFrame
    // starts for one left over another tile.
    spinningController->canSpin = false;
}

void FireworksWheelTile::HandleOnGlobalTeleportStarted(TeleporterBehaviour& /*senderEntrance*/,
                                                       TeleporterBehaviour& /*targetExitTeleporter*/,
                                                       Ref<NormalTile> tile) {
    // The event is raised for teleports of other tiles too, so only this wheel's own counts. While
    // canSpin is off, OnFrame does not take a point from a wheel in transit over another tile.
    if (tile == this) spinningController->canSpin = false;
}

void FireworksWheelTile::HandleOnGlobalTeleportFinished(TeleporterBehaviour& /*entrance*/,
                                                        TeleporterBehaviour& /*exit*/, Ref<NormalTile> tile) {
    if (tile == this) spinningController->canSpin = true;
}
