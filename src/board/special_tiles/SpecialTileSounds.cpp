#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "engine/Engine.h"

namespace {

/// The special tiles' own moments; their creation from a match is the normal tile's, among the board's sounds.
const SoundRow specialTileSounds[] = {
    {BombTile::OnTriggerBombTileFreeze, "radiusbomb_blocker5_sfx"},
    {BombTile::OnTriggerBombTileDestroy, "radiusbomb_destroy_sfx"},
    {BombTile::OnBombBombCombine, "radiusbomb_radiusbomb_sfx"},
    {ColorBombTile::OnTriggerColorBombTile, "colorbomb_sfx"},
    {ColorBombTile::OnColorBombDirectionalCombine, "directional_colorbomb_sfx"},
    {ColorBombTile::OnBombColorBombCombine, "colorbomb_radiusbomb_sfx"},
    {ColorBombTile::OnColorBombColorBombCombine, "colorbomb_colorbomb_sfx"},
    {DirectionalDestroyTile::OnTriggerDirectional, "directional_sfx"},
    {DirectionalDestroyTile::OnDirectionalDirectionalCombine, "directional_directional_sfx"},
    {DirectionalDestroyTile::OnDirectionalBombCombine, "directional_radiusbomb_sfx"},
};

}  // namespace
