#include "board/goals/ScoreSystem.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"

namespace {

using namespace GameConstants::SonvardEvents;

/// A step up the scale for each step of the score multiplier.
constexpr std::array matchComboSoundEvents = {Combo1Sfx, Combo2Sfx, Combo3Sfx, Combo4Sfx, Combo5Sfx,
                                              Combo6Sfx, Combo7Sfx, Combo8Sfx, Combo9Sfx, Combo10Sfx};

void OnMatchCombosSndEvent() { Sound::Post(matchComboSoundEvents.at(ScoreSystem::Instance()->Multiplier() - 1)); }

const SoundRow boardSounds[] = {
    {Match3BoardGameLogic::OnDestroyLastFoundMatches, OnMatchCombosSndEvent},
    {Match3BoardGameLogic::OnUserStartedTilesSwitch, "swap_sfx"},
    {Match3BoardGameLogic::OnUserTilesSwitchBad, "swap_bad_sfx"},
    {NormalTile::OnStartTileImpactBounce, "fall_impact_sfx"},
    {NormalTile::OnStartNormalTileDestroy, "match_sfx"},

    {NormalTile::OnBombTileCreatedFromMatch, "radiusbomb_create_sfx"},
    {BombTile::OnTriggerBombTileFreeze, "radiusbomb_blocker5_sfx"},
    {BombTile::OnTriggerBombTileDestroy, "radiusbomb_destroy_sfx"},
    {BombTile::OnBombBombCombine, "radiusbomb_radiusbomb_sfx"},

    {NormalTile::OnColorBombTileCreatedFromMatch, "colorbomb_create_sfx"},
    {ColorBombTile::OnTriggerColorBombTile, "colorbomb_sfx"},
    {ColorBombTile::OnColorBombDirectionalCombine, "directional_colorbomb_sfx"},
    {ColorBombTile::OnBombColorBombCombine, "colorbomb_radiusbomb_sfx"},
    {ColorBombTile::OnColorBombColorBombCombine, "colorbomb_colorbomb_sfx"},

    {NormalTile::OnDirectionalTileCreatedFromMatch, "directional_create_sfx"},
    {DirectionalDestroyTile::OnTriggerDirectional, "directional_sfx"},
    {DirectionalDestroyTile::OnDirectionalDirectionalCombine, "directional_directional_sfx"},
    {DirectionalDestroyTile::OnDirectionalBombCombine, "directional_radiusbomb_sfx"},
};

}  // namespace
