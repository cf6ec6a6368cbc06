/*
 * Gives the creature its look and sound when it starts, and raises events when it joins the board
 * and when its destruction begins. The tile hands its pitch and colour to a child renderer, which
 * picks the matching model and then scales the glow each frame. The pitch must therefore be set on
 * the tile before it starts.
 */
#include "features/creatures/magic/VeylaMagicFrimmyTile.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(VeylaMagicFrimmyTile, BrimoraNormalTile);
REGISTER_TYPE(VeylaMagicFrimmyTileRenderer, Component);

void VeylaMagicFrimmyTile::Describe(TypeBuilder<VeylaMagicFrimmyTile>& type) {
    type.Field("soundPitch", &VeylaMagicFrimmyTile::soundPitch);
}

void VeylaMagicFrimmyTile::OnStart() {
    BrimoraNormalTile::OnStart();
    pieceRenderer = GetComponentInChildren<VeylaMagicFrimmyTileRenderer>();
    if (!pieceRenderer) return;
    pieceRenderer->soundPitch = soundPitch;
    pieceRenderer->CreatePiece(TileColor());
}

void VeylaMagicFrimmyTile::InitAfterAttachedToBoard() {
    BrimoraNormalTile::InitAfterAttachedToBoard();
    OnCreate.Raise(*this);
}

void VeylaMagicFrimmyTile::TileDestroy(bool /*useEffect*/) {
    // Raised before anything is taken apart, so listeners still get the whole tile.
    OnTileDestroy.Raise(*this);
    CheckForSpawnPatterns();
    // The effect is left out whatever the caller asked for.
    NormalTile::TileDestroy(false);
}

void VeylaMagicFrimmyTileRenderer::VeylaMagicFrimmyTilePrefab::Describe(TypeBuilder<VeylaMagicFrimmyTilePrefab>& type) {
    type.Field("color", &VeylaMagicFrimmyTilePrefab::color).Field("prefab", &VeylaMagicFrimmyTilePrefab::prefab);
}

void VeylaMagicFrimmyTileRenderer::Describe(TypeBuilder<VeylaMagicFrimmyTileRenderer>& type) {
    type.Field("minGlowScale", &VeylaMagicFrimmyTileRenderer::minGlowScale)
        .Field("maxGlowScale", &VeylaMagicFrimmyTileRenderer::maxGlowScale)
        .Field("piecesPrefabs", &VeylaMagicFrimmyTileRenderer::piecesPrefabs);
}

void VeylaMagicFrimmyTileRenderer::CreatePiece(TileColorType color) {
    const auto found = std::ranges::find(piecesPrefabs, color, &VeylaMagicFrimmyTilePrefab::color);
    // A colour without a prefab gets no model, sound or glow.
    if (found == piecesPrefabs.end()) return;
    Sound::SetEventPitch("frimmy_create_sound", soundPitch);
    Sound::Post("frimmy_create_sound");
    const Ref<SceneObject> piece = Instantiate(found->prefab, Ref<SceneObject>(Object()));
    piece->SetLocalPosition(Vec3(0));
    glowTR = piece->FindChild("StatueGlow");
    startTime = Time::Now();
}

void VeylaMagicFrimmyTileRenderer::OnFrame() {
    if (!glowTR) return;
    // Runs from 0 to 1 and back in two seconds. With the default scales the glow is 0.75 after
    // half a second and 1 after a full one.
    const float share = PingPong(static_cast<float>(Time::Now()) - startTime, 1);
    const float scale = minGlowScale + (maxGlowScale - minGlowScale) * share;
    glowTR->SetLocalScale({scale, scale, 0});
}
