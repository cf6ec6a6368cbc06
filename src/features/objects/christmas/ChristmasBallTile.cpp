/*
 * Gives the glass ball its sparkle, its shatter and the global events that tell others of its
 * coming and going. On setup it looks up the goal for balls, whose particle effects it borrows,
 * and once attached to the board it starts a sparkle routine. Destruction with effects hides the
 * model, throws the glass and leaves the removal to a delayed routine; otherwise the base class
 * removes it at once. Without the goal a ball still plays, but breaks with no glass.
 */
#include "features/objects/christmas/ChristmasBallTile.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "core/visual/pools/ParticleSystemManager.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "features/objects/christmas/WinDestroyChristmasBalls.h"

REGISTER_TYPE(ChristmasBallTile, NormalTile);

namespace {

const GrammarEntry ballCode{TileCodeRow{.code = 27, .kind = TileSpawnType::ChristmasBallTile}};
const SoundRow shatterSound{ChristmasBallTile::OnGlobalChristmasBallTileDestroyed,
                            PooledSound{.id = "ornament_destroy_sfx"}};

constexpr Vec3 breakOffset{0, 0, -5};

/// The board that has been told it has balls without their goal.
Ref<Match3BoardGameLogic> warnedBoard;

void SetStartColor(const Ref<SceneObject>& effect, Color color) {
    if (!effect) return;
    if (const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>()) system->startColor = color;
}

}  // namespace

void ChristmasBallTile::Describe(TypeBuilder<ChristmasBallTile>& type) {
    type.Field("effectSparkle", &ChristmasBallTile::effectSparkle)
        .Field("minBreakColor", &ChristmasBallTile::minBreakColor)
        .Field("maxBreakColor", &ChristmasBallTile::maxBreakColor)
        .Field("sparkleColor", &ChristmasBallTile::sparkleColor)
        .Field("explodeColor", &ChristmasBallTile::explodeColor)
        .Field("minSparkleDelay", &ChristmasBallTile::minSparkleDelay)
        .Field("maxSparkleDelay", &ChristmasBallTile::maxSparkleDelay);
}

void ChristmasBallTile::InitComponent() {
    NormalTile::InitComponent();
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance(); logic && logic->winConditions) {
        winCondition = logic->winConditions->Get<WinDestroyChristmasBalls>();
    }
    if (winCondition) {
        effectBreakInstance = winCondition->effectBreakInstance;
    } else if (std::exchange(warnedBoard, Match3BoardGameLogic::Instance()) != Match3BoardGameLogic::Instance()) {
        // The exchange has just stored this board, so later balls on it find it there and stay
        // silent; another board warns again.
        Log::Warning("[ChristmasBallTile] The level has glass balls but no goal for them; they break without glass");
    }
    // Raised last, so that listeners get a ball whose goal and effects are already looked up.
    RaiseOnGlobalChristmasBallTileCreated();
}

void ChristmasBallTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    StartRoutine(Sparkle());
}

Routine ChristmasBallTile::Sparkle() {
    // Hiding the model is what ends the routine: DestroyChristmasBall does so, and the loop stops
    // at its next check, after the current wait.
    while (tileModelTransform && tileModelTransform->IsActiveSelf()) {
        if (effectSparkle) {
            effectSparkle->Object().SetActive(true);
            effectSparkle->startColor = sparkleColor;
            effectSparkle->Play();
        }
        co_await Seconds{Random::Effects().Range(minSparkleDelay, maxSparkleDelay)};
    }
}

void ChristmasBallTile::TileDestroy(bool useEffect) {
    if (useEffect) {
        CheckForSpawnPatterns();
        if (useDestroyEffect) {
            DestroyChristmasBall();
            // The burst has hidden the model and told the listeners by now; the tile itself goes
            // later, so the base TileDestroy below must not run as well.
            StartRoutine(DelayedDestroy());
            return;
        }
    }
    NormalTile::TileDestroy(false);
}

void ChristmasBallTile::DestroyChristmasBall() {
    SetModelActive(false);
    const float share = Random::Effects().Value();
    // One share for all channels keeps the colour on the line between the two: a share of 0.25
    // takes a quarter of minBreakColor and three quarters of maxBreakColor. Alpha is mixed too,
    // hence the reset to opaque below.
    Color glass = minBreakColor * share + maxBreakColor * (1 - share);
    glass.a = 1;
    // A level with balls but no goal for them has no shared glass to throw.
    if (winCondition && effectBreakInstance) {
        // These instances belong to the goal and are shared, so they still hold the last ball's
        // colours and must be set anew before the emit.
        SetStartColor(effectBreakInstance, glass);
        SetStartColor(winCondition->effectExplodeInstance, explodeColor);
        SetStartColor(winCondition->effectSmallBreakInstance, glass);
        const Vec3 position = WorldPosition() + breakOffset;
        effectBreakInstance->SetPosition(position);
        ParticleSystemManager::Instance()->Emit(winCondition->effectBreakTemplate, position, false);
    }
    // Outside the condition, so that listeners hear of the ball even when no glass is thrown.
    RaiseOnGlobalChristmasBallTileDestroyed();
}
