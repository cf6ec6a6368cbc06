/*
 * Grants lives when a life drop leaves the board, and stops offering such drops once the level's
 * bit is set in the save. A drop that exits sets the bit through UpdatePrefsBitArray; the spawn
 * controller reads it back through WasCollectedIn on each new move and unsubscribes when it finds
 * it set. Both sides take the level from LevelIndex::RealLevelIdx, so they agree on the bit.
 */
#include "features/creatures/drops/DropTileLife.h"

#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelIndex.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/AbstractBoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "economy/lives/LivesSystem.h"
#include "features/kit/DropperHelper.h"
#include "save/SaveValue.h"

REGISTER_TYPE(DropTileLife, DropTile);
REGISTER_TYPE(DropperTileSpawnController, CooldownTileSpawnController);

namespace {

const SoundRow lifeSpawnSound{DropTileLife::OnLifeSpawned, PooledSound{.id = "life_spawned_sfx"}};
const SoundRow lifeDropSound{DropTileLife::OnLifeDropped, PooledSound{.id = "life_dropped_sfx"}};

void CreateDropperTileSpawnController(BoardBuild& /*build*/, const Token& /*token*/) {
    QuillaryAssetBundleManager::Instance()->InstantiateAsset("DropperTileSpawnController");
}

// Tuned on its template; the spawners let its drops in through `Spawnable`.
const GrammarEntry dropperTileSpawnControllerRow{ControllerRow{.name = "DropperTileSpawnController",
                                                               .tiles = {TileSpawnType::DropTileLife},
                                                               .create = CreateDropperTileSpawnController}};

// Level 1 gives bit 0, level 32 gives bit 31, and level 33 comes round to bit 0 again. The shift
// is done unsigned so that bit 31 is well defined.
int BitOf(int levelIndex) { return static_cast<int>(1u << (static_cast<unsigned>(levelIndex) - 1) % 32); }

}  // namespace

void DropTileLife::Describe(TypeBuilder<DropTileLife>& type) {
    type.Field("rewardAmount", &DropTileLife::rewardAmount);
}

bool DropTileLife::WasCollectedIn(int levelIndex) {
    // The test is against zero, not for a positive value, because bit 31 makes the int negative.
    return (SaveValue<int>(prefsKey).Value() & BitOf(levelIndex)) != 0;
}

void DropTileLife::UpdatePrefsBitArray(int levelIndex) {
    SaveValue<int> record(prefsKey);
    record.SetValue(record.Value() | BitOf(levelIndex));
}

void DropTileLife::InitAfterAttachedToBoard() {
    DropTile::InitAfterAttachedToBoard();
    OnLifeSpawned.Raise(*this);
}

// The level is recorded before the lives are added and the event is raised, so a listener that
// asks WasCollectedIn already gets true.
void DropTileLife::HandleOnDropTileDropped() {
    UpdatePrefsBitArray(LevelIndex::RealLevelIdx());
    LivesSystem::IncrementNumLives(rewardAmount);
    OnLifeDropped.Raise(*this);
}

bool DropperTileSpawnController::PrefsBitArrayAllowsSpawning() {
    return !DropTileLife::WasCollectedIn(LevelIndex::RealLevelIdx());
}

void DropperTileSpawnController::OnWake() {
    AbstractBoardRenderer::OnBoardFinishedSetup.Subscribe(this, DropperHelper::ResetBoardDropPositions);
}

void DropperTileSpawnController::HandleOnNewMove() {
    if (Match3BoardGameLogic::Instance()->IsGameOver()) return;
    // Banking comes before the save check, so it also happens on the move that finds the life
    // collected; that move then ends the subscription instead of releasing.
    BankSpawn();
    if (PrefsBitArrayAllowsSpawning()) {
        ReleaseSpawn();
    } else {
        levelLoseType->OnNewMove.UnsubscribeAll(this);
    }
}
