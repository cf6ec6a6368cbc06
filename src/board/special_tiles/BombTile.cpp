/*
 * Runs a bomb's blast in two stages. Destroying the bomb starts an effect whose triggers freeze
 * the tiles they reach and note the layered cells; only when the effect finishes are these hit and
 * the bomb itself removed. A swap of two bombs makes both double, which changes the effect, the
 * animation and the time bomb left behind. That time bomb is a bomb too and goes through the same
 * stages once its timer fires.
 */
#include "board/special_tiles/BombTile.h"

#include "board/effects/TileBombDestroyEffect.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

REGISTER_TYPE(BombTile, ColoredTriggerTile);
REGISTER_TYPE(TimeBombTile, BombTile);

void BombTile::Describe(TypeBuilder<BombTile>& type) {
    type.Field("spawnTimeBomb", &BombTile::spawnTimeBomb)
        .Field("doubleDestroyEffectTemplate", &BombTile::doubleDestroyEffectTemplate)
        .Field("doubleDestroyEffectContainer", &BombTile::doubleDestroyEffectContainer)
        .Field("tileModelAdditionalRenderer", &BombTile::tileModelAdditionalRenderer);
}

void BombTile::UpdateMaterial() {
    // With 12 materials the second half starts at index 6, so the list must hold the additional
    // renderer's set after the first one.
    const auto secondHalf = std::span(coloredMaterials).subspan(coloredMaterials.size() / 2);
    UpdateRendererMaterial(tileModelAdditionalRenderer, EntryForColor(secondHalf, TileColor()));
    ColoredTriggerTile::UpdateMaterial();
}

void BombTile::TileDestroy(bool useEffect) {
    const bool spawnResult = CheckForSpawnPatterns();
    SetLocalPosition(LocalPosition() + Axis::back * 2.0f);
    // Left only if the spawn patterns gave no result and the bomb is on its cell, whose position
    // and colour the time bomb takes over.
    if (spawnTimeBomb && !spawnResult && IsOnItsCell()) spawnedTimeBomb = SpawnTimeBomb();
    // Without an effect nothing would report its end later, so the tile is removed right away and
    // blasts nothing.
    if (!useEffect || !useDestroyEffect) return NormalTile::TileDestroy(false);

    // `MakeDouble` swaps the template, so comparing the two tells a double blast from a single
    // one.
    const bool combined = destroyEffectTemplate == doubleDestroyEffectTemplate;
    if (combined) OnBombBombCombine.Raise(*this);
    SpawnBombDestroyEffect(combined);
    BreakIntoFragments();
    PlayDestroyVFXAnimation();
    if (tileModelAdditionalRenderer) {
        tileModelAdditionalRenderer->Object().Parent()->GetComponent<ClipPlayer>()->Play("tile_iceberg_destroy");
    }
    OnTriggerBombTileFreeze.Raise(*this);
}

void BombTile::MakeDouble() {
    useBigTimeBomb = true;
    destroyEffectTemplate = doubleDestroyEffectTemplate;
}

Ref<TimeBombTile> BombTile::SpawnTimeBomb() {
    const auto timeBomb = boardRenderer->SpawnSpecificTileAt<TimeBombTile>(BoardPiece()->BoardPosition(), TileColor());
    if (useBigTimeBomb) {
        timeBomb->MakeDouble();
        timeBomb->isDoubleBombAnimationPlayer = isDoubleBombAnimationPlayer;
        timeBomb->tileSwitchDirection = tileSwitchDirection;
        // The partner has a time bomb to link only if it was destroyed earlier. The first of the
        // two therefore gets an empty link, and the second gets the first one's.
        if (const Ref<BombTile> partner = lastNeighborTile.As<BombTile>())
            timeBomb->linkedBombTile = partner->spawnedTimeBomb;
    }
    return timeBomb;
}

void BombTile::SpawnBombDestroyEffect(bool isBombCombination) {
    const Vec3 blastOffset{0, 0, -19};
    const auto blast = SpawnDestroyEffect(blastOffset, Object().Parent())->GetComponent<TileBombDestroyEffect>();
    if (isBombCombination && lastNeighborTile && tileSwitchDirection == TileSwitchDirection::Vertical) {
        blast->Object().SetEulerAngles({0, 0, 180});
    }
    // The handlers are attached before the effect is initialised, so that nothing it reports from
    // then on is missed.
    blast->TriggerListener().OnTileEntered.Subscribe(this, &BombTile::OnTileEnteredDestroyTrigger);
    blast->TriggerListener().OnBoardPieceEntered.Subscribe(this, &BombTile::OnBoardPieceEnteredFreezeTrigger);
    blast->OnEffectFinished.Subscribe(this, &BombTile::OnBombDestroyEffectFinished);
    blast->InitBombDestroyEffect(WorldPosition(), tileSwitchDirection);
}

void BombTile::OnTileEnteredDestroyTrigger(NormalTile& tile) {
    // Time bombs are spared, since they go off by their own timer.
    if (&tile == this || !tile.isDestructible || Ref(tile).Is<TimeBombTile>()) return;
    // A tile that refuses to freeze is not listed, so the end of the blast does not destroy it.
    if (tile.Freeze()) tilesToDestroy.emplace_back(tile);
}

void BombTile::OnBoardPieceEnteredFreezeTrigger(Match3BoardPiece& boardPiece) {
    if (Ref(boardPiece).Is<LayeredBoardPiece>()) layeredBoardPiecesToDestroy.emplace_back(boardPiece);
}

void BombTile::OnBombDestroyEffectFinished() {
    OnTriggerBombTileDestroy.Raise(*this);
    // A cell with a tile loses its layer as that tile goes.
    for (const Ref<Match3BoardPiece>& cell : layeredBoardPiecesToDestroy) {
        if (!cell->HasTile()) cell->LoseLayer();
    }
    // Tiles come after the layers: in the other order a cell emptied here would pass the check
    // above and could lose a second layer. A listed tile may be gone by now, hence the test.
    for (const Ref<NormalTile>& tile : tilesToDestroy) {
        if (tile) tile->Destroy();
    }
    // Names the base version, since a virtual call would come back to this class's `TileDestroy`
    // and look for spawn patterns again.
    NormalTile::TileDestroy(false);
}

void BombTile::PlayDestroyVFXAnimation() {
    Vibrate();
    const Ref<BombTile> partner = lastNeighborTile.As<BombTile>();
    partner ? PlayDoubleDestroyVFXAnimation(partner) : PlayNormalDestroyVFXAnimation();
}

void BombTile::PlayNormalDestroyVFXAnimation() { SetAnimatorTrigger("destroy"); }

void BombTile::PlayDoubleDestroyVFXAnimation(const Ref<BombTile>& linkedBombTile) {
    // The other bomb of the pair hides its model, or the double animation would be seen twice.
    if (!isDoubleBombAnimationPlayer) return SetModelActive(false);
    if (doubleDestroyEffectContainer && linkedBombTile) {
        // Bombs at x 2 and 3 put the container at 2.5; depth stays that of this bomb.
        const Vec2 middle = (WorldPosition() + linkedBombTile->WorldPosition()) / 2.0f;
        doubleDestroyEffectContainer->SetPosition(Vec3(middle, WorldPosition().z));
    }
    if (doubleDestroyEffectContainer && tileSwitchDirection == TileSwitchDirection::Horizontal) {
        doubleDestroyEffectContainer->SetEulerAngles({0, 0, 90});
    }
    SetAnimatorTrigger("destroyDouble");
}

void BombTile::SetAnimatorTrigger(std::string_view trigger) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger(trigger);
}

void BombTile::RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) {
    NormalTile::RaiseEventTileSwitchAnimBegan(neighborTile);
    const Ref<BombTile> partner = lastNeighborTile.As<BombTile>();
    // Only the bomb tapped first pays, so a swap of two bombs costs one move even though both may
    // run this.
    if (tappedFirst && (partner || lastNeighborTile.Is<ColorBombTile>())) SpendMove();

    if (partner) {
        partner->DisableTileLogic();
        // A bomb makes its partner double and not itself; it becomes double when the partner runs
        // the same code.
        partner->MakeDouble();
        isDoubleBombAnimationPlayer = tappedFirst;
    } else if (lastNeighborTile.Is<DirectionalDestroyTile>() && BoardPiece().Is<LayeredBoardPiece>()) {
        BoardPiece()->LoseLayer();
    }
}

void BombTile::RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) {
    NormalTile::RaiseEventTileSwitchAnimEnded(neighborTile);
    // Each bomb destroys the other, so both blasts start only after the swap has been shown.
    if (Ref(neighborTile).Is<BombTile>()) neighborTile.Destroy();
}

void TimeBombTile::Describe(TypeBuilder<TimeBombTile>& type) { type.Field("time", &TimeBombTile::time); }

void TimeBombTile::InitComponent() {
    BombTile::InitComponent();
    StartRoutine(FireAfter(time));
}

void TimeBombTile::PlayDestroyVFXAnimation() {
    // Goes by the flag and link handed over in `SpawnTimeBomb`, not by a swapped neighbour as a
    // plain bomb does, because the time bomb was not itself part of the swap.
    useBigTimeBomb ? PlayDoubleDestroyVFXAnimation(linkedBombTile) : PlayNormalDestroyVFXAnimation();
}
