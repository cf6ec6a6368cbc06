/*
 * Carries a plain tile through its life: it is dressed for the season on waking, tracks swaps and
 * falls, can be frozen, and at last breaks. Swaps set `movedByInput`, which MatchShapes reads when
 * the tile is destroyed, and falls set `canBounce`, which the landing uses up. TileDestroy first
 * lets the match shape leave a special tile, then plays the effect, hides the model and removes
 * the tile after a delay. Freezing is held in `freezeEffect` alone, so whatever asks IsBrimora
 * depends on when that is set and destroyed.
 */
#include "board/tiles/NormalTile.h"

#include "board/tiles/MatchShapes.h"
#include "board/tiles/MaterialSwapper.h"
#include "board/tiles/TileDestroyEffect.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(NormalTile, Match3Tile);

void NormalTile::Describe(TypeBuilder<NormalTile>& type) {
    type.Field("isIgnoredByReshufflingSystem", &NormalTile::isIgnoredByReshufflingSystem)
        .Field("fallBounceStiffness", &NormalTile::fallBounceStiffness)
        .Field("fallBouncePower", &NormalTile::fallBouncePower)
        .Field("freezeEffectTemplate", &NormalTile::freezeEffectTemplate)
        .Field("freezeOffset", &NormalTile::freezeOffset)
        .Field("freezeDestroyMaterial", &NormalTile::freezeDestroyMaterial)
        .Field("breakColor", &NormalTile::breakColor)
        .Field("breakGradient", &NormalTile::breakGradient);
}

void NormalTile::OnWake() {
    Match3Tile::OnWake();
    // The scene's swapper must have woken by now; until it has, Instance() is empty and this call
    // leaves the materials as they are.
    ChangeMaterialByMaterialSwapper();
}

void NormalTile::InitComponent() {
    Match3Tile::InitComponent();
    movedByInput = false;
    lastNeighborTile = nullptr;
    if (destroyEffectTemplate) destroyEffect = destroyEffectTemplate->GetComponent<DestroyEffect>();
    defaultIsUserMoveable = isUserMoveable;
    if (tileModelTransform) defaultModelLocalScale = tileModelTransform->LocalScale();
}

RuleEntry NormalTile::DefaultRuleEntry() const {
    RuleEntry entry;
    entry.spawnType = Class().Kind();
    return entry;
}

void NormalTile::TakeSpawnColor(TileColorType spawnColor) {
    if (!canHaveColor) return;
    SetTileColor(spawnColor);
    UpdateMaterial();
}

void NormalTile::ChangeMaterialByMaterialSwapper() {
    const Ref<MaterialSwapper> swapper = MaterialSwapper::Instance();
    const Ref<MaterialSwapperConfig> config = swapper ? swapper->Config() : nullptr;
    if (!config || !tileModelRenderer) return;
    std::vector<AssetRef<Material>> materials = tileModelRenderer->SharedMaterials();
    for (AssetRef<Material>& material : materials) material = config->GetMaterialSwap(material);
    tileModelRenderer->SetMaterials(std::move(materials));
}

bool NormalTile::Freeze() {
    // A tile that is already frozen is refused, so its first effect is not overwritten and left
    // behind on the model.
    if (!freezeEffectTemplate || IsBrimora() || IsDestroying()) return false;
    isUserMoveable = false;
    SetCanBeMatched(false);
    // From here on IsBrimora() is true, which bars the tile from matches and moves and holds back
    // the end of the turn.
    freezeEffect = Instantiate(freezeEffectTemplate, tileModelTransform);
    freezeEffect->SetLocalPosition(freezeOffset);
    freezeEffect->SetLocalEulerAngles({0, 180, tileModelTransform->LocalEulerAngles().z});
    return true;
}

bool NormalTile::CanMoveAt(const Ref<Match3BoardPiece>& targetBoardPiece) const {
    return Match3Tile::CanMoveAt(targetBoardPiece) && !IsBrimora() && !targetBoardPiece->BlocksSwap();
}

void NormalTile::RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) {
    lastNeighborTile = neighborTile;
    movedByInput = true;
    const bool shareColumn = BoardPiece()->BoardPosition().col == neighborTile.BoardPiece()->BoardPosition().col;
    tileSwitchDirection = shareColumn ? TileSwitchDirection::Vertical : TileSwitchDirection::Horizontal;
}

void NormalTile::RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) {
    Match3Tile::RaiseEventTileSwitchAnimEnded(neighborTile);
    // A matched tile keeps the flag after the swap, because its shape is judged only when it is
    // destroyed and the moved tile has first claim there.
    if (!IsMatched()) movedByInput = false;
}

void NormalTile::RaiseEventTileStartedActiveGravity() {
    Match3Tile::RaiseEventTileStartedActiveGravity();
    canBounce = true;
}

void NormalTile::TileStoppedMoving(Ref<Match3BoardPiece>& startingPiece) {
    // The caller's starting cell is replaced by the present one, so a second stop on the same cell
    // gives no second bounce.
    if (std::exchange(startingPiece, BoardPiece()) != BoardPiece()) StartBounce();
}

void NormalTile::RaiseEventTileFinishedActiveGravity(Match3BoardPiece& startingBoardPiece) {
    Match3Tile::RaiseEventTileFinishedActiveGravity(startingBoardPiece);
    // The flag is cleared even if the tile ends on the cell where it began, so one fall gives at
    // most one bounce.
    if (std::exchange(canBounce, false) && BoardPiece() != &startingBoardPiece) StartBounce();
}

void NormalTile::StartBounce() {
    constexpr float firstBounceBackFactor = 0.4f;
    StartRoutine(ApplyTileBounceEffect(fallBounceStiffness, fallBouncePower, firstBounceBackFactor));
}

Routine NormalTile::ApplyTileBounceEffect(float bounceStiffness, float bouncePower, float firstBounceBackFactor) {
    // The flag means that a bounce is running; a landing during it is ignored.
    if (fallBounceAnimEnabled || !tileModelTransform) co_return;
    fallBounceAnimEnabled = true;
    // Set up after the early return, so a refused call can't clear the flag of the bounce that is
    // running. It also covers the exit halfway through.
    const ScopeExit endBounce([this] { fallBounceAnimEnabled = false; });
    OnStartTileImpactBounce.Raise(*this);

    SceneObject& model = *tileModelTransform;
    model.SetLocalPosition(tileModelLocalPos);
    model.SetLocalScale(defaultModelLocalScale * Vec3(1.05f, 0.95f, 1));
    Tween::On(model, bounceStiffness).LocalPosition({0, bouncePower, 0}).Eased(Ease::OutExpo);
    Tween::On(model, bounceStiffness).LocalScale(defaultModelLocalScale * Vec3(0.95f, 1.05f, 1)).Eased(Ease::OutExpo);
    // With the default stiffness of 0.2 and a factor of 0.4 this waits 0.08 seconds, so the way
    // back starts before the first tweens have run their 0.2.
    co_await Seconds{bounceStiffness * firstBounceBackFactor};

    // The model may have gone during the wait, and `model` is a plain reference, so this check
    // must come before its next use.
    if (!tileModelTransform) co_return;
    Tween::On(model, bounceStiffness).LocalPosition(tileModelLocalPos).Eased(Ease::OutBounce);
    Tween::On(model, bounceStiffness).LocalScale(defaultModelLocalScale).Eased(Ease::OutExpo);
    co_await Seconds{bounceStiffness};
}

void NormalTile::TileDestroy(bool useEffect) {
    // This must run while the tile is still on its cell, since the special tile is spawned there.
    // The answer is not needed: this tile is destroyed either way.
    if (useEffect) CheckForSpawnPatterns();
    if (!useEffect || !useDestroyEffect) return BaseTileDestroyCall(false);
    if (!destroyEffectTemplate || !destroyEffect) {
        Log::Error("[NormalTile] {} has no destroy effect", Object().Name());
        return BaseTileDestroyCall(false);
    }
    PlayBreakEffect();
    StartRoutine(DelayedDestroy());
    // Tiles that left by one of the returns above do not raise this.
    OnStartNormalTileDestroy.Raise(*this, isSingleDestroyed);
}

void NormalTile::PlayBreakEffect() {
    // Noted first, because IsBrimora() reads the very effect that the next line destroys.
    const bool wasFrozen = IsBrimora();
    if (wasFrozen) freezeEffect->Destroy();
    // SpawnDestroyEffect gives null without a template; TileDestroy has ruled that out before it
    // calls this.
    const Ref<TileDestroyEffect> effect =
        SpawnDestroyEffect({0, 0, breakEffectZOffset})->GetComponent<TileDestroyEffect>();
    if (!effect) return;
    wasFrozen ? effect->UpdateMaterial(freezeDestroyMaterial) : effect->UpdateMaterial(TileColor());
    effect->UpdateColor(breakColor, breakGradient);
}

bool NormalTile::CheckForSpawnPatterns() {
    // The cell is checked first because the MatchShapes constructor dereferences it.
    return IsOnItsCell() && boardRenderer && MatchShapes(*this).CheckForSpawnPatterns();
}

bool NormalTile::IsConvertibleIntoTrigger(const NormalTile& checker) const {
    // A checker that comes later in the batch finds that this tile has taken its hit already.
    const Vec3 toChecker = checker.LocalPosition() - LocalPosition();
    const int hitsTaken = toChecker.x >= 0 && toChecker.y <= 0 ? 1 : 0;
    // With no hits left the answer is always yes. With one left, a checker at offset (1, 0) gives
    // 1 + 1 = 2, so no, while one at (-1, 0) gives 0 + 1 = 1, so yes.
    return hitsTaken + NumHitsToReceive() < 2;
}

Ref<SceneObject> NormalTile::SpawnDestroyEffect(Vec3 offset, const Ref<SceneObject>& parent) {
    return SpawnDestroyEffect(WorldPosition(), offset, parent);
}

Ref<SceneObject> NormalTile::SpawnDestroyEffect(Vec3 origin, Vec3 offset, const Ref<SceneObject>& parent) {
    if (!destroyEffectTemplate) return nullptr;
    const Ref<SceneObject> effect = Instantiate(destroyEffectTemplate, {.parent = parent, .position = origin + offset});
    const Ref<DestroyEffect> timings = effect->GetComponent<DestroyEffect>();
    // The copy's own timings come before the template's; with neither, no end is set for the copy
    // here.
    if (timings || destroyEffect) effect->DestroyAfter((timings ? timings : destroyEffect)->lifeTime);
    return effect;
}

Routine NormalTile::DelayedDestroy() {
    SetModelActive(false);
    co_await DelayedDestroy(destroyEffect ? destroyEffect->destroyTileTime : 0);
}

Routine NormalTile::DelayedDestroy(float delayTime) {
    co_await Seconds{delayTime};
    // The base call skips this class's TileDestroy, so the shape is not checked and the effect not
    // played a second time.
    BaseTileDestroyCall(false);
}

Routine NormalTile::DelayedSetActive(float delayTime) {
    co_await Seconds{delayTime};
    SetModelActive(false);
}

void NormalTile::SetModelActive(bool active) {
    if (tileModelTransform) tileModelTransform->SetActive(active);
}
