/*
 * Clears tiles by colour through timed routines that trails and hits share. The switch events
 * record the partner's colour in destroyColor and who was tapped first, then call Destroy;
 * TileDestroy picks one routine from the type of lastNeighborTile. The routines gather targets,
 * wait for trails to land, recheck what may have gone meanwhile, destroy it, and end in Finish.
 * tilesToDestroy is the state shared between the destroying routine and the converting one, which
 * run side by side, so their delays must fit together. InitComponent has to run before any of
 * this, because it sets the effect from which HitSeconds reads.
 */
#include "board/special_tiles/ColorBombTile.h"

#include "board/spawning/ProbabilisticSpawnController.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(ColorBombTile, TriggerTile);
REGISTER_TYPE(TimeColorBomb, ColorBombTile);

namespace {

constexpr std::string_view idleClip = "effect_winterchill_idle";
/// How long a colour bomb stays after the last hit of a combination.
constexpr float lingerSeconds = 0.5f;

// A colour bomb's own colour is None, so it would fail the colour test; the cast lets a pair of
// them through.
bool IsValidPartner(const NormalTile& tile) {
    const bool hasColor = tile.TileColor() != TileColorType::None;
    return tile.isDestructible && (hasColor || dynamic_cast<const ColorBombTile*>(&tile)) &&
           !tile.HasTag(TilesInteractionTag::NotColorBombConvertTarget);
}

void PlayClip(const SceneObject& object, std::string_view clip) {
    const Ref<ClipPlayer> clips = object.GetComponent<ClipPlayer>();
    if (clips && clips->HasClip(clip)) clips->Play(clip);
}

// Keeps the order of allTileColors; the result is empty when no colour passes.
template <class Test>
std::vector<TileColorType> ColorsWhere(Test test) {
    std::vector<TileColorType> colors;
    std::ranges::copy_if(allTileColors, std::back_inserter(colors), test);
    return colors;
}

}  // namespace

void ColorBombTile::Describe(TypeBuilder<ColorBombTile>& type) {
    type.Field("tilesDestroyEffectTemplate", &ColorBombTile::tilesDestroyEffectTemplate)
        .Field("iceTrailEffect", &ColorBombTile::iceTrailEffect)
        .Field("switchToDirectionalEffect", &ColorBombTile::switchToDirectionalEffect)
        .Field("iceTrailTravelTime", &ColorBombTile::iceTrailTravelTime)
        .Field("postConversionWaitTime", &ColorBombTile::postConversionWaitTime)
        .Method("OnDestroyAnimationEnded", &ColorBombTile::OnDestroyAnimationEnded);
}

// The null test comes first, so routines can pass a reference whose tile went away while they
// waited. IsValidTarget relies on this too, before it reads the colour.
bool ColorBombTile::IsGlacierShardTargetValid(const Ref<NormalTile>& targetTile) {
    return targetTile && targetTile->isDestructible && !targetTile->IsDestroying() && !targetTile->IsBrimora();
}

bool ColorBombTile::IsValidTarget(const Ref<NormalTile>& tile, TileColorType targetColor) {
    return IsGlacierShardTargetValid(tile) && tile->TileColor() == targetColor && tile->IsColorBombTarget();
}

// The template must be set and carry a DestroyEffect, since HitSeconds reads it without a test.
// The idle delay comes from the clip's length if there is a ClipPlayer, else from the animator's
// next state, else it stays 0.
void ColorBombTile::InitComponent() {
    NormalTile::InitComponent();
    tilesDestroyEffect = tilesDestroyEffectTemplate->GetComponent<DestroyEffect>();
    if (const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>()) {
        delayBeforeTileIdle = clips->Length(idleClip);
    } else if (const Ref<Animator> animator = GetComponent<Animator>()) {
        delayBeforeTileIdle = animator->NextState().length;
    }
}

Routine ColorBombTile::StartIdleAnim() {
    co_await Seconds{delayBeforeTileIdle};
    // The tile may have been set off during the wait, and the idle clip must not replace its
    // destruction clip.
    if (!IsDestroying()) PlayClip(Object(), idleClip);
}

void ColorBombTile::RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) {
    NormalTile::RaiseEventTileSwitchAnimBegan(neighborTile);
    if (!IsValidPartner(neighborTile)) {
        switchBackOnMatchFail = true;
        return;
    }
    // Kept for the routines that start after the swap. It stays None when no swap set it, which
    // makes DestroyColoredTiles choose a colour.
    destroyColor = neighborTile.TileColor();
    wasFirstTapped = tappedFirst;
    if (lastNeighborTile.Is<ColorBombTile>()) {
        DisableTileLogic();
    } else if (neighborTile.IsTriggerTile() || neighborTile.IsPlain()) {
        neighborTile.SetCanBeMatched(false);
    }
    // A special tile that the player moved counts the move itself.
    if (neighborTile.IsPlain() && !wasFirstTapped) SpendMove();
}

void ColorBombTile::RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) {
    NormalTile::RaiseEventTileSwitchAnimEnded(neighborTile);
    if (lastNeighborTile && !IsValidPartner(*lastNeighborTile)) {
        switchBackOnMatchFail = false;
        return;
    }
    // The other half of the move count: a bomb that was tapped first pays here, while a plain tile
    // moved onto the bomb was paid for when the switch began. Spending in both places would cost
    // two moves for one swap.
    if (wasFirstTapped) SpendMove();
    Destroy();
}

void ColorBombTile::TileDestroy(bool useEffect) {
    // Finish doesn't come back through here: it calls NormalTile's version directly, as passing
    // false to this one would lead to Fizzle.
    if (!useEffect || !useDestroyEffect) return Fizzle();
    SelectAndStartDestroySequence();
    // Relies on freezeEffect being set whenever IsBrimora holds.
    if (IsBrimora()) PlayClip(*freezeEffect, "effect_winterchill_destruction_freeze");
    PlayClip(Object(), "effect_winterchill_destruction");
}

// The partner's type decides the routine. The last branch takes plain partners as well as a bomb
// that was set off without a swap.
void ColorBombTile::SelectAndStartDestroySequence() {
    Vibrate();
    if (lastNeighborTile.Is<DirectionalDestroyTile>()) {
        OnColorBombDirectionalCombine.Raise(*this);
        StartRoutine(DestroyConvertedTiles(Conversion::Lines));
    } else if (const Ref<BombTile> bomb = lastNeighborTile.As<BombTile>()) {
        bomb->spawnTimeBomb = false;
        OnBombColorBombCombine.Raise(*this);
        StartRoutine(DestroyConvertedTiles(Conversion::Bombs));
    } else if (lastNeighborTile.Is<ColorBombTile>()) {
        StartRoutine(CombineWithColorBombDestroy(0.075f));
    } else {
        StartRoutine(DestroyColoredTiles());
    }
}

void ColorBombTile::Finish() {
    NormalTile::TileDestroy(false);
    Match3BoardGameLogic::Instance()->TryCheckStableBoard();
}

Routine ColorBombTile::DestroyColoredTiles() {
    OnTriggerColorBombTile.Raise(*this);
    if (destroyColor == TileColorType::None) destroyColor = ChooseColor();
    for (const Ref<NormalTile>& tile : Board()->Tiles()) {
        if (!IsValidTarget(tile, destroyColor)) continue;
        tilesToDestroy.push_back(tile);
        // Stops the player from moving the tile while its trail is on the way.
        tile->isUserMoveable = false;
        SendTrail(*tile, HitSeconds(), tilesDestroyEffect->lifeTime);
    }
    co_await Seconds{HitSeconds()};

    for (const Ref<NormalTile>& tile : tilesToDestroy) {
        // Other effects can remove a listed tile during the wait, which leaves its reference null.
        if (!tile) continue;
        tile->isMatched = true;
        tile->Destroy();
    }
    // Keeps the bomb for at least delayBeforeTileIdle in all. With hits at 0.3 s and a delay of 1
    // s, it waits another 0.7 s; with hits at 1 s or later it finishes at once.
    if (HitSeconds() < delayBeforeTileIdle) co_await Seconds{delayBeforeTileIdle - HitSeconds()};
    Finish();
}

// Tries three sources in turn: colours with plain tiles, then colours found only on trigger tiles,
// then the renderer's colours in play. The later ones are used only if the earlier ones gave
// nothing, so a bomb prefers a colour that has plain tiles to clear.
TileColorType ColorBombTile::ChooseColor() const {
    const auto hasPlainTiles = [](TileColorType candidate) {
        return ProbabilisticSpawnController::Instance()->NumTilesOfColor(candidate) > 0;
    };
    const auto hasSpecialTiles = [tiles = Board()->Tiles()](TileColorType candidate) {
        return std::ranges::any_of(tiles, [&](const Ref<NormalTile>& tile) {
            return tile->IsTriggerTile() && tile->TileColor() == candidate;
        });
    };
    std::vector<TileColorType> candidates = ColorsWhere(hasPlainTiles);
    if (candidates.empty()) candidates = ColorsWhere(hasSpecialTiles);
    if (candidates.empty()) std::ranges::copy(Match3BoardRenderer::ColorsInPlay(), std::back_inserter(candidates));
    return Random::Pick(candidates);
}

bool ColorBombTile::IsConvertTarget(const Ref<NormalTile>& tile) const {
    return IsValidTarget(tile, destroyColor) && tile->IsColorBombConvertTarget();
}

// The answer changes as tiles are replaced: a tile that already has the wanted type gives false,
// so it isn't converted again. A null reference gives false through IsConvertTarget.
bool ColorBombTile::NeedsConversion(const Ref<NormalTile>& tile, Conversion conversion) const {
    const bool isConverted = conversion == Conversion::Lines ? tile.Is<DirectionalDestroyTile>() : tile.Is<BombTile>();
    return !isConverted && IsConvertTarget(tile);
}

Routine ColorBombTile::DestroyConvertedTiles(Conversion conversion) {
    for (const Ref<NormalTile>& tile : Board()->Tiles()) {
        if (!IsConvertTarget(tile)) continue;
        tilesToDestroy.push_back(tile);
        if (conversion == Conversion::Lines) tile->isUserMoveable = false;
    }
    // Runs alongside this routine and swaps entries of tilesToDestroy in place. It must not add or
    // remove entries, because the loop below holds its position in the list across waits.
    StartRoutine(ConvertTiles(conversion));
    co_await Seconds{postConversionWaitTime};

    for (const Ref<NormalTile>& tile : tilesToDestroy) {
        // The wait precedes each hit, so with the default 0.5 s and hits 0.1 s apart, five tiles
        // go at 0.6 to 1.0 s. Conversion has to be over by the first hit: if iceTrailTravelTime
        // exceeded postConversionWaitTime plus HitSeconds, the first tile would be destroyed
        // unconverted.
        co_await Seconds{HitSeconds()};
        // The entry is read after the wait, so this hits the special tile that Convert put there,
        // not the one it replaced.
        if (IsGlacierShardTargetValid(tile)) tile->Destroy();
    }
    if (conversion == Conversion::Bombs) co_await Seconds{lingerSeconds};
    Finish();
}

Routine ColorBombTile::ConvertTiles(Conversion conversion) {
    for (const Ref<NormalTile>& tile : tilesToDestroy) {
        tile->DisableTileLogic();
        // The bomb test matters only for Lines: a bomb of the colour is still turned into a line
        // destroyer, but gets no trail.
        if (NeedsConversion(tile, conversion) && !tile.Is<BombTile>())
            SendTrail(*tile, iceTrailTravelTime, iceTrailTravelTime);
    }
    co_await Seconds{iceTrailTravelTime};
    for (Ref<NormalTile>& tile : tilesToDestroy) {
        // Checked again after the flight, as a tile may have gone or left its cell. One that fails
        // stays in the list as it is and still gets its hit if it is valid then.
        if (NeedsConversion(tile, conversion) && tile->IsOnItsCell()) tile = Convert(*tile, conversion);
    }
}

Ref<NormalTile> ColorBombTile::Convert(NormalTile& tile, Conversion conversion) {
    const Ref<SceneObject> flash =
        Instantiate(switchToDirectionalEffect, {.parent = tile.Object().Parent(), .position = tile.WorldPosition()});
    ClipPlayer& clips = *flash->GetComponent<ClipPlayer>();
    clips.Play();
    flash->DestroyAfter(clips.Length());

    TileSpawnType kind = TileSpawnType::BombTile;
    // A result of 0 gives a row destroyer and anything else a column destroyer, drawn anew for
    // each tile.
    if (conversion == Conversion::Lines) {
        kind = Random::Range(0, 2) == 0 ? TileSpawnType::RowDestroyTile : TileSpawnType::ColumnDestroyTile;
    }
    const Ref<NormalTile> special =
        boardRenderer->SpawnSpecificTileAt(tile.BoardPiece()->BoardPosition(), kind, destroyColor);
    if (const Ref<BombTile> bomb = special.As<BombTile>()) bomb->spawnTimeBomb = false;
    // Comes after the spawn, which still needs the old tile's cell. The caller must store the
    // returned tile in the list, or the new one would never be hit.
    tile.Object().Destroy();
    return special;
}

Routine ColorBombTile::CombineWithColorBombDestroy(float perTileWaitTime) {
    // Both bombs of the pair run this routine, but only the one tapped first sweeps the board; the
    // other goes straight to the final wait.
    if (wasFirstTapped) {
        OnColorBombColorBombCombine.Raise(*this);
        // Each tile's turn is counted from the start: waits that each end on a whole frame would slow the sweep.
        const double start = Time::Now();
        int turns = 0;
        for (int column = 0; column < Board()->NumColumns(); ++column) {
            for (int row = 0; row < Board()->NumRows(); ++row) {
                const Ref<NormalTile> tile = Board()->At({row, column}).Tile();
                if (!IsGlacierShardTargetValid(tile) || tile == lastNeighborTile) continue;
                StartRoutine(StartGlacierDestroyForTile(tile));
                // With 0.075 s a tile, the second turn ends at 0.15 s. If a slow frame has already
                // brought the clock to 0.2 s, there is no wait and the next tile starts at once,
                // which makes up the lost time.
                const double nextTurn = start + ++turns * static_cast<double>(perTileWaitTime);
                if (nextTurn > Time::Now()) co_await Seconds{static_cast<float>(nextTurn - Time::Now())};
            }
        }
    }
    co_await Seconds{HitSeconds() + lingerSeconds};
    Finish();
}

// Takes the reference by value because the routine outlives the caller's loop variable; a
// reference parameter would dangle after the first wait.
Routine ColorBombTile::StartGlacierDestroyForTile(Ref<NormalTile> targetTile) {
    targetTile->isUserMoveable = false;
    SendTrail(*targetTile, HitSeconds(), tilesDestroyEffect->lifeTime);
    co_await Seconds{HitSeconds()};
    // The sweep overlaps with other hits, so the tile may be gone or already being destroyed when
    // its trail lands.
    if (!IsGlacierShardTargetValid(targetTile)) co_return;
    targetTile->isSingleDestroyed = true;
    targetTile->isMatched = true;
    targetTile->Destroy();
    Sound::Post(GameConstants::SonvardEvents::ColorbombColormatchSfx);
}

void ColorBombTile::SendTrail(NormalTile& target, float travelSeconds, float lifeTime) {
    constexpr float afterglowFactor = 1.5f;
    if (!iceTrailEffect) return;
    const Vec3 way = target.WorldPosition() - WorldPosition();
    // The angle is taken in the board's plane, ignoring depth: a target straight to the right
    // gives 0 degrees, one straight up gives 90.
    const Quat facing = AngleAxis(std::atan2(way.y, way.x) * radiansToDegrees, Axis::forward);
    const Ref<SceneObject> trail =
        Instantiate(iceTrailEffect, {.parent = Object().Parent(), .position = WorldPosition(), .rotation = facing});
    // The trail outlasts its lifeTime by half, so 0.5 s gives 0.75 s. That total must not be
    // shorter than travelSeconds, or the trail vanishes in flight and MoveTargetTo ends in its
    // error log.
    trail->DestroyAfter(lifeTime * afterglowFactor);
    StartRoutine(MoveTargetTo(trail, target.Object(), travelSeconds));
}

Routine ColorBombTile::MoveTargetTo(Ref<SceneObject> target, Ref<SceneObject> destination, float duration) {
    const Vec3 start = target->Position();
    Vec3 last = destination->Position();
    for (float elapsed = 0; target; elapsed += Time::Delta()) {
        // Follows a destination that moves, and keeps its last known position if it is destroyed,
        // so the trail still arrives somewhere sensible.
        if (destination) last = destination->Position();
        // Tested before the division below, so a duration of 0 places the target at once and never
        // divides by zero.
        if (elapsed >= duration) {
            target->SetPosition(last);
            co_return;
        }
        target->SetPosition(Lerp(start, last, elapsed / duration));
        co_await NextFrame{};
    }
    Log::Error("Target NULL! in ColorBombTile, ask Varek");
}

void TimeColorBomb::Describe(TypeBuilder<TimeColorBomb>& type) { type.Field("time", &TimeColorBomb::time); }

void TimeColorBomb::InitComponent() {
    ColorBombTile::InitComponent();
    // Started after the base has set up the effect timings that the destruction reads.
    StartRoutine(FireAfter(time));
}

// Stores the pick as well as returning it; with destroyColor set, DestroyColoredTiles skips its
// own choice. If the exception is itself purple, only purple is left out.
TileColorType TimeColorBomb::SetRandomDestroyColor(TileColorType colorException) {
    destroyColor = Random::Pick(ColorsWhere(
        [&](TileColorType candidate) { return candidate != colorException && candidate != TileColorType::Purple; }));
    return destroyColor;
}
