/*
 * Pairs board events with sounds. The rows register themselves during static initialisation, and
 * `InGameSoundEventsHandler` subscribes them when it wakes in a level.
 */
#include "board/goals/ScoreSystem.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"

namespace {

using namespace GameConstants::SonvardEvents;

/// A step up the scale for each step of the score multiplier.
constexpr std::array matchComboSoundEvents = {Combo1Sfx, Combo2Sfx, Combo3Sfx, Combo4Sfx, Combo5Sfx,
                                              Combo6Sfx, Combo7Sfx, Combo8Sfx, Combo9Sfx, Combo10Sfx};

// The multiplier counts from 1, so 1 plays `Combo1Sfx` and 10 plays `Combo10Sfx`; `at` throws for
// a value outside that range.
void OnMatchCombosSndEvent() { Sound::Post(matchComboSoundEvents.at(ScoreSystem::Instance()->Multiplier() - 1)); }

// Constructing the array is what registers the rows. Nothing reads it afterwards, yet without it
// these events would be silent.
const SoundRow boardSounds[] = {
    {Match3BoardGameLogic::OnDestroyLastFoundMatches, OnMatchCombosSndEvent},
    {Match3BoardGameLogic::OnUserStartedTilesSwitch, "swap_sfx"},
    {Match3BoardGameLogic::OnUserTilesSwitchBad, "swap_bad_sfx"},
    {NormalTile::OnStartTileImpactBounce, "fall_impact_sfx"},
    {NormalTile::OnStartNormalTileDestroy, "match_sfx"},
    {NormalTile::OnBombTileCreatedFromMatch, "radiusbomb_create_sfx"},
    {NormalTile::OnColorBombTileCreatedFromMatch, "colorbomb_create_sfx"},
    {NormalTile::OnDirectionalTileCreatedFromMatch, "directional_create_sfx"},
};

}  // namespace
