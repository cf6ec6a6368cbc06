/*
 * Puts magic tiles into the level's spawning and sends off the look of a destroyed Frimmy. The
 * controller hears of new Frimmies through the event their class shares, then listens to each one
 * by itself. When that tile goes, its look is cut loose from it and flown to destPos, so the
 * flight doesn't depend on the tile.
 */
#include "features/creatures/magic/VeylaMagicTileController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "features/creatures/magic/VeylaMagicFrimmyTile.h"

REGISTER_TYPE(VeylaMagicTileController, GenericTileSpawnController);

namespace {

void CreateVeylaMagicTileController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<VeylaMagicTileController>();
    controller->ruleEntry = {TileSpawnType::VeylaMagicTile, TileColorType::None};
    controller->ReadRule(token, 0);
}

// Both kinds are listed, though the controller spawns only the magic tile: Frimmies are made on
// the board by its spell.
const GrammarEntry veylaMagicTileControllerRow{
    ControllerRow{.name = "VeylaMagicTileController",
                  .arguments = GenericTileSpawnController::ruleArguments,
                  .tiles = {TileSpawnType::VeylaMagicTile, TileSpawnType::VeylaMagicFrimmyTile},
                  .create = CreateVeylaMagicTileController}};

}  // namespace

void VeylaMagicTileController::Describe(TypeBuilder<VeylaMagicTileController>& type) {
    type.Field("destPos", &VeylaMagicTileController::destPos);
}

void VeylaMagicTileController::OnStart() {
    GenericTileSpawnController::OnStart();
    VeylaMagicFrimmyTile::OnCreate.Subscribe(this, &VeylaMagicTileController::CrystalTilePiece_OnCreate);
}

// OnCreate is shared by the whole class and not held by one tile, so the subscription made in
// OnStart is taken back here.
void VeylaMagicTileController::OnDestroy() {
    VeylaMagicFrimmyTile::OnCreate.Unsubscribe(this, &VeylaMagicTileController::CrystalTilePiece_OnCreate);
    GenericTileSpawnController::OnDestroy();
}

void VeylaMagicTileController::AddToImmediateSpawnList() {
    // Set again so that the spawn list gets the colourless magic tile, whatever entry the
    // controller held before.
    ruleEntry = {TileSpawnType::VeylaMagicTile, TileColorType::None};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

void VeylaMagicTileController::CrystalTilePiece_OnCreate(VeylaMagicFrimmyTile& frimmy) {
    frimmy.OnTileDestroy.Subscribe(this, &VeylaMagicTileController::CrystalTilePiece_OnTileDestroy);
}

void VeylaMagicTileController::CrystalTilePiece_OnTileDestroy(VeylaMagicFrimmyTile& frimmy) {
    // The tile's event has done its work after one call, so a Frimmy starts one exit flight at
    // most.
    frimmy.OnTileDestroy.Unsubscribe(this, &VeylaMagicTileController::CrystalTilePiece_OnTileDestroy);
    DoExitAnim(frimmy, destPos);
}

void VeylaMagicTileController::DoExitAnim(VeylaMagicFrimmyTile& frimmy, Vec3 destination) {
    const Ref<SceneObject> look = frimmy.tileModelTransform;
    if (!look) return;
    // Without a parent the look no longer shares the fate of the tile, which is being destroyed
    // while the look still has to fly.
    look->SetParent(nullptr);
    Sound::Post("frimmy_destroy_sound");
    BrimoraTools::MoveTweenActionWithPathAndScale(*look, destination, 0.6f, -2, 0, Vec3(0.25f), Ease::InSine, [look] {
        if (look) look->Destroy();
    });
}
