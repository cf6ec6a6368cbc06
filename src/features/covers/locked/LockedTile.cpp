/*
 * Breaks the ice round a gem and puts a plain gem of the same colour in its place. TileDestroy
 * drives this: it raises the event, which also has a sound row here, spawns the gem, and then lets
 * the base class remove the locked tile.
 */
#include "features/covers/locked/LockedTile.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/view/Match3BoardRenderer.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(LockedTile, NormalTile);

namespace {

const GrammarEntry lockedCode{TileCodeRow{.code = 1, .kind = TileSpawnType::LockedTile}};
const SoundRow iceBreaks{LockedTile::OnLockedTileDestroyed, GameConstants::SonvardEvents::Blocker3Sfx};

}  // namespace

void LockedTile::Describe(TypeBuilder<LockedTile>& type) {
    type.Field("spawnUnlockedTile", &LockedTile::spawnUnlockedTile)
        .Field("coloredMaterials", &LockedTile::coloredMaterials)
        .Field("prefabIceDestroyEffect", &LockedTile::prefabIceDestroyEffect);
}

void LockedTile::UpdateMaterial() {
    const AssetRef<Material>* material = EntryForColor(coloredMaterials, TileColor());
    // A colour without an entry in the list leaves the present material in place.
    if (tileModelRenderer && material) tileModelRenderer->SetMaterial(*material);
    ChangeMaterialByMaterialSwapper();
}

void LockedTile::ShowStartAnim() {
    NormalTile::ShowStartAnim();
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger("start");
}

void LockedTile::TileDestroy(bool useEffect) {
    OnLockedTileDestroyed.Raise(*this);
    // The gem is spawned before the base call because SpawnUnlockedTile still needs this tile's
    // cell and colour.
    SpawnUnlockedTile();
    // Passing false keeps the base effect out; the ice effect below stands in for it.
    BaseTileDestroyCall(false);
    if (useDestroyEffect && useEffect) Instantiate(prefabIceDestroyEffect, {.position = WorldPosition()});
}

void LockedTile::SpawnUnlockedTile() {
    if (!spawnUnlockedTile || CheckForSpawnPatterns() || !IsOnItsCell()) return;
    boardRenderer->SpawnSpecificTileAt<NormalTile>(BoardPiece()->BoardPosition(), TileColor());
}
