/*
 * Takes a light from off through flashing to on. StartFlashing opens it to hits; a matched
 * neighbour, a direct hit or a blast then starts SwitchOn, which one frame later closes it again,
 * adds the score and raises OnChristmasLightSwitchOn. That event is static, so the controller of
 * the order and the goal hear it from any light.
 */
#include "features/objects/christmas/ChristmasLightTile.h"

#include "board/goals/ScoreSystem.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(ChristmasLightTile, NormalTile);

namespace {

const GrammarEntry lightCode{TileCodeRow{.code = 26, .kind = TileSpawnType::ChristmasLightTile, .isColorless = true}};
const SoundRow switchOnSound{ChristmasLightTile::OnChristmasLightSwitchOn,
                             PooledSound{.id = "holiday_lights_lit", .secondId = "holiday_light_lit"}};

}  // namespace

void ChristmasLightTile::Describe(TypeBuilder<ChristmasLightTile>& type) {
    type.Field("flipAnimationTrigger", &ChristmasLightTile::flipAnimationTrigger);
}

void ChristmasLightTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    // The listener stays idle until StartFlashing turns it on, so a match beside a light whose
    // turn has not come has no effect.
    neighbourListener->listensOnStart = false;
    animator = Object().GetComponentInChildren<Animator>();
    isDestructible = false;
    lightState = LightState::LightOff;
}

void ChristmasLightTile::OnDestroy() {
    if (neighbourListener) {
        neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &ChristmasLightTile::HandleOnNeighborTileDestroy);
    }
    NormalTile::OnDestroy();
}

void ChristmasLightTile::InitComponent() {
    NormalTile::InitComponent();
    OnChristmasLightTileInit.Raise(*this);
}

void ChristmasLightTile::StartFlashing() {
    isDestructible = true;
    lightState = LightState::Flashing;
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &ChristmasLightTile::HandleOnNeighborTileDestroy);
    neighbourListener->ListenNeighborMatches(true);
    FlipCard();
}

void ChristmasLightTile::SwitchOff() {
    isDestructible = false;
    lightState = LightState::LightOff;
}

void ChristmasLightTile::FlipCard() {
    if (!animator) return;
    animator->ResetTrigger(flipAnimationTrigger);
    animator->SetTrigger(flipAnimationTrigger);
}

void ChristmasLightTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*listener*/, Match3BoardPiece& /*cell*/,
                                                     NormalTile& tile) {
    if (!tile.IsMatched()) return;
    StartRoutine(SwitchOn());
    OnChristmasLightTileMatched.Raise(*this);
}

// False keeps the tile on the board. The state need not be checked here, since SwitchOn drops out
// by itself unless the light flashes.
bool ChristmasLightTile::PreDestroy() {
    StartRoutine(SwitchOn());
    return false;
}

bool ChristmasLightTile::Freeze() {
    if (lightState == LightState::Flashing) StartRoutine(SwitchOn());
    return false;
}

Routine ChristmasLightTile::SwitchOn() {
    co_await NextFrame{};
    // Several hits in one frame start a routine each; the first to get here sets LightOn, which
    // ends the others. Two matched neighbours thus raise the matched event twice but score once.
    if (lightState != LightState::Flashing) co_return;
    isDestructible = false;
    lightState = LightState::LightOn;
    neighbourListener->OnNeighborTileDestroy.Unsubscribe(this, &ChristmasLightTile::HandleOnNeighborTileDestroy);
    neighbourListener->ListenNeighborMatches(false);
    FlipCard();
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) score->AddScore(numPoints, true);
    // Raised last, when the light already reads as LightOn and has stopped listening, because a
    // handler starts the next light from inside this call.
    OnChristmasLightSwitchOn.Raise(*this);
}
