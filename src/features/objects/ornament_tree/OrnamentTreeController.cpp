/*
 * Runs the trees' gifts from the hit to the special tile. A tree's hit event queues it once; after
 * the board is next reported stable, a routine waits until it is still and throws a gift for each
 * queued tree onto a candidate cell. A gift's own hit event starts another routine, which lets it
 * open and puts a randomly drawn special tile in its cell. The tree's isSpawning flag is set on
 * queueing and cleared when the tree is lit again or its throw is given up. The level text
 * supplies the chances and the trees' places.
 */
#include "features/objects/ornament_tree/OrnamentTreeController.h"

#include "board/grid/BoardData.h"
#include "board/grid/BoardPieceValidator.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/ornament_tree/OrnamentTreeGiftTile.h"
#include "features/objects/ornament_tree/OrnamentTreeTile.h"
#include "features/objects/ornament_tree/WinDestroyOrnamentTreeGiftTile.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(OrnamentTreeController, Component);

namespace {

// soundDelay and relightDelay count from the start of a throw; flightExtra and breakExtra are
// added to spawnEffectDuration, so those two steps move with that field.
constexpr float soundDelay = 0.4f;
constexpr float relightDelay = 0.6f;
constexpr float flightExtra = 0.3f;
constexpr float breakExtra = 0.7f;
constexpr float nextTreeDelay = 0.1f;
constexpr float openDelay = 0.6f;
constexpr float openEffectSeconds = 2;

void CreateOrnamentTreeController(BoardBuild& /*build*/, const Token& token) {
    const Ref<OrnamentTreeController> controller =
        Match3BoardRenderer::SpawnSpecialController<OrnamentTreeController>();
    // The order of the numbers matters: column destroyers, row destroyers, bombs, colour bombs.
    // SpecialKindOf adds up the first three in the same order.
    controller->probabilityRow = token.Int(0);
    controller->probabilityColumn = token.Int(1);
    controller->probabilityBomb = token.Int(2);
    controller->probabilityColorBomb = token.Int(3);
}

const GrammarEntry ornamentTreeControllerRow{
    ControllerRow{.name = "OrnamentTreeController",
                  .arguments = {Argument::Count, Argument::Count, Argument::Count, Argument::Count},
                  .tiles = {TileSpawnType::OrnamentTreeTile, TileSpawnType::OrnamentTreeGiftTile},
                  .create = CreateOrnamentTreeController}};

/// The tree's own cell is the lower of its two; the one above must be on the board too.
void CheckTree(const LevelData& level, const Token& token) {
    const BoardCoord place = token.Cell(0);
    // For a tree at row 4 this tests rows 4 and 3. IsValid comes first, so that only a coordinate
    // within the board is looked up in the level.
    for (const BoardCoord cell : {place, place - BoardCoord{1, 0}}) {
        if (!cell.IsValid(level.NumColumns(), level.NumRows()) || level.IsEmptyBoardPiece(cell)) {
            throw LevelFormatError(
                fmt::format("a tree at {} needs the cell {} on the board", place.Label(), cell.Label()));
        }
    }
    // Arguments 0 and 1 are the tree's own cell, and the gift cells follow in pairs: with six
    // arguments the loop reads the cells at 2 and 4.
    for (int index = 2; index + 1 < token.Count(); index += 2) {
        const BoardCoord cell = token.Cell(index);
        if (!cell.IsValid(level.NumColumns(), level.NumRows())) {
            throw LevelFormatError(fmt::format("the gift cell {} is off the board", cell.Label()));
        }
    }
}

void PlaceTree(BoardBuild& build, const Token& token) {
    // Only the lower cell gets a spawn rule; the tree takes the upper one itself once it is
    // attached to the board.
    build.renderer.Board().At(token.Cell(0)).initialTileSpawnRule.ruleEntries = {
        RuleEntry(TileSpawnType::OrnamentTreeTile, TileColorType::None)};
}

// A tree on its lower cell, then the cells where its gifts should land.
const GrammarEntry treeToken{ControllerRow{.name = "OrnamentTree",
                                           .arguments = {Argument::Count, Argument::Count},
                                           .repeatedArguments = {Argument::Count, Argument::Count},
                                           .tiles = {TileSpawnType::OrnamentTreeTile},
                                           .create = PlaceTree,
                                           .validate = CheckTree}};

void PlaySound(std::string_view soundId, bool oneShot) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (!sounds) return;
    oneShot ? sounds->PlayOneShot(soundId) : sounds->Play(soundId);
}

}  // namespace

void OrnamentTreeController::Describe(TypeBuilder<OrnamentTreeController>& type) {
    type.Field("spawnEffectDuration", &OrnamentTreeController::spawnEffectDuration)
        .Field("probabilityRow", &OrnamentTreeController::probabilityRow)
        .Field("probabilityColumn", &OrnamentTreeController::probabilityColumn)
        .Field("probabilityBomb", &OrnamentTreeController::probabilityBomb)
        .Field("probabilityColorBomb", &OrnamentTreeController::probabilityColorBomb);
}

// It is made with the board, before the game starts, so it listens from the start.
void OrnamentTreeController::OnWake() {
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &OrnamentTreeController::HandleOnStartGame);
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &OrnamentTreeController::HandleOnPostStableBoard);
    OrnamentTreeTile::OnOrnamentTreeTileMatched.Subscribe(this,
                                                          &OrnamentTreeController::HandleOnOrnamentTreeTileMatched);
    OrnamentTreeGiftTile::OnOrnamentTreeGiftTileMatched.Subscribe(
        this, &OrnamentTreeController::HandleOnOrnamentTreeGiftTileMatched);
}

void OrnamentTreeController::OnStart() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // HandleOnStartGame calls this again, for a goal that was not there at the first try. One
    // already found is kept.
    if (!winCondition && logic && logic->winConditions) {
        winCondition = logic->winConditions->Get<WinDestroyOrnamentTreeGiftTile>();
    }
}

void OrnamentTreeController::OnDestroy() {
    // These events are static and outlive the controller, so each subscription made in OnWake is
    // dropped here.
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &OrnamentTreeController::HandleOnStartGame);
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &OrnamentTreeController::HandleOnPostStableBoard);
    OrnamentTreeTile::OnOrnamentTreeTileMatched.Unsubscribe(this,
                                                            &OrnamentTreeController::HandleOnOrnamentTreeTileMatched);
    OrnamentTreeGiftTile::OnOrnamentTreeGiftTileMatched.Unsubscribe(
        this, &OrnamentTreeController::HandleOnOrnamentTreeGiftTileMatched);
}

void OrnamentTreeController::HandleOnStartGame() {
    OnStart();
    treeTiles.clear();
    treeToSpawn.clear();
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    for (int col = 0; col < board.NumColumns(); ++col) {
        for (int row = 0; row < board.NumRows(); ++row) {
            const Ref<Match3BoardPiece> cell = board.Find({row, col});
            const Ref<OrnamentTreeTile> tree = cell ? cell->Tile().As<OrnamentTreeTile>() : nullptr;
            // A tree is listed only from the cell it calls its own, so one that stands on two
            // cells cannot be listed twice.
            if (tree && tree->BoardPiece() == cell) treeTiles.push_back(tree);
        }
    }
    if (treeTiles.empty()) Log::Error("TREE TILE NOT FOUND IN BOARD");
}

void OrnamentTreeController::HandleOnOrnamentTreeTileMatched(OrnamentTreeTile& tree) {
    // A dark tree still raises its event on each hit; the flag keeps it from being queued again
    // while its gift is pending.
    if (tree.isSpawning) return;
    tree.isSpawning = true;
    treeToSpawn.emplace_back(tree);
}

void OrnamentTreeController::HandleOnPostStableBoard() {
    if (!treeToSpawn.empty()) StartRoutine(SpawnAllOrnamentTreeGiftTile());
}

// Without the gift goal in the level, only a won level stops the trees. With it, the first pair
// decides: 9 of 10 is not reached, 10 of 10 is.
bool OrnamentTreeController::IsGoalReached() const {
    if (Match3BoardGameLogic::Instance()->LevelWon()) return true;
    if (!winCondition || winCondition->destroyTiles.empty()) return false;
    const DestroyTilesPair& first = winCondition->destroyTiles.front();
    return first.current >= first.number;
}

Routine OrnamentTreeController::SpawnAllOrnamentTreeGiftTile() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // The stable-board event only starts this wait. A reshuffle, an unstable board or a finished
    // game each hold the throw back, and all three must be clear in the same frame.
    while (BoardShuffleController::IsReshuffling() || !logic.IsBoardStable() || logic.IsGameOver()) {
        co_await NextFrame{};
    }
    // Tested after the wait, since the goal may have been met during it.
    if (IsGoalReached()) co_return;

    logic.UnsettleBoard();
    // Both holds are locals of the routine, so they last through its waits and go when it ends.
    // With three trees and the default duration that is 3 × 0.1 + 0.4 = 0.7 seconds.
    const InputHold input;
    const BoardHold hold;
    // A copy, because a hit during the waits below can add to treeToSpawn, which would upset a
    // loop over the list itself.
    const std::vector<Ref<OrnamentTreeTile>> trees = treeToSpawn;
    for (const Ref<OrnamentTreeTile>& tree : trees) {
        if (tree) StartRoutine(SpawnNewOrnamentTreeGiftTile(tree));
        co_await Seconds{nextTreeDelay};
    }
    // Only those thrown for: a tree hit meanwhile waits for the next still board.
    std::erase_if(treeToSpawn,
                  [&trees](const Ref<OrnamentTreeTile>& tree) { return std::ranges::count(trees, tree) > 0; });
    co_await Seconds{spawnEffectDuration};
}

// Sets up one throw and returns without waiting; the timed steps run on their own. With a renderer
// and the default duration of 0.4 s, the sound comes at 0.4 s, the tree lights at 0.6 s, the old
// tile is destroyed at 1.1 s and the gift lands at 1.2 s, because the renderer adds its own 0.5 s
// delay to the 0.7 s it is given.
Routine OrnamentTreeController::SpawnNewOrnamentTreeGiftTile(Ref<OrnamentTreeTile> treeTile) {
    const Ref<OrnamentTreeTileRenderer> renderer = treeTile->ornamentTreeTileRenderer;
    if (IsGoalReached()) {
        treeTile->isSpawning = false;
        co_return;
    }
    const NormalTileValidator validator;
    const Ref<Match3BoardPiece> target = validator.GetCandidate(treeTile->boardPiecesToSpawn);
    // With no cell to land on, the tree is lit and freed at once, so that its next hit can queue
    // it again.
    if (!target) {
        if (renderer) renderer->TurnOnTree();
        treeTile->isSpawning = false;
        co_return;
    }

    const Ref<NormalTile> oldTile = target->Tile();
    oldTile->DisableTileLogic();
    const bool allowTileFalling = target->AllowsTileFalling();
    // Falling is barred until the gift lands, or another tile could drop into the gap that the old
    // tile leaves. The former setting is kept and put back by `land`, so a cell that barred
    // falling before still does.
    target->SetAllowTileFalling(false);
    const auto land = [target, oldTile, allowTileFalling] {
        if (target) {
            target->SetAllowTileFalling(allowTileFalling);
            // Whatever broke the old tile early, nothing else may have taken the cell since.
            const Ref<NormalTile> standing = target->Tile();
            // The gift appears if the cell is empty, still has the old tile or has one no longer
            // alive. Another living tile keeps its place, and this throw then leaves no gift.
            if (!standing || standing == oldTile || !standing->IsAlive()) {
                Match3BoardRenderer::Instance()->SpawnSpecificTileAt(
                    target->BoardPosition(), TileType::Of<OrnamentTreeGiftTile>(), TileColorType::None);
            }
        }
    };
    if (renderer) {
        renderer->SpawnCreationEffect(treeTile->Object(), target->Object(), spawnEffectDuration + flightExtra, land);
    } else {
        StartRoutine(WaitForDelay(spawnEffectDuration + flightExtra, land));
    }
    StartRoutine(WaitForDelay(soundDelay, [] { PlaySound("sfx_qzv_gift_appear", true); }));
    // Lighting and freeing go together: from here on a hit shows and can queue the tree again.
    // Both references are tested when the timer fires, as their objects may be gone by then.
    StartRoutine(WaitForDelay(relightDelay, [treeTile, renderer] {
        if (renderer) renderer->TurnOnTree();
        if (treeTile) treeTile->isSpawning = false;
    }));
    StartRoutine(WaitForDelay(spawnEffectDuration + breakExtra, [oldTile] {
        if (oldTile) oldTile->Destroy();
    }));
}

Routine OrnamentTreeController::WaitForDelay(float delay, Callback onDone) {
    co_await Seconds{delay};
    if (onDone) onDone();
}

void OrnamentTreeController::HandleOnOrnamentTreeGiftTileMatched(OrnamentTreeGiftTile& gift) {
    StartRoutine(SpawnSpecialTile(Ref<OrnamentTreeGiftTile>(gift)));
}

// The gift is tested again after the wait. If it is gone by then there is no cell, so neither the
// effect nor a special tile appears, but the goal is still told to update its score.
Routine OrnamentTreeController::SpawnSpecialTile(Ref<OrnamentTreeGiftTile> ornamentTreeGift) {
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    logic.UnsettleBoard();
    const InputHold input;
    const BoardHold hold;
    const Ref<SceneObject> effect = ornamentTreeGift ? ornamentTreeGift->DestroyEffect() : nullptr;
    if (ornamentTreeGift) ornamentTreeGift->PlayAnim();
    co_await Seconds{openDelay};

    // Where it is now: a gift may fall while it opens.
    const Ref<Match3BoardPiece> cell = ornamentTreeGift ? ornamentTreeGift->BoardPiece() : nullptr;
    if (cell && effect) {
        Instantiate(effect, Placement{.position = cell->WorldPosition()})->DestroyAfter(openEffectSeconds);
    }
    // The special tile takes the cell before the gift leaves it, so that no spawner fills it in between.
    if (cell) getSpecialTile(*cell);
    if (ornamentTreeGift) ornamentTreeGift->Object().Destroy();
    if (winCondition) winCondition->RaiseForceScoreUpdate();
}

// Each chance adds a band that begins where the last one ended. With 30, 30 and 20 the limits are
// 30, 60 and 80: a roll of 29 gives a column destroyer, 30 a row destroyer, 79 a bomb, and 80 to
// 100 a colour bomb. With all chances at 0, every roll gives a colour bomb.
TileSpawnType OrnamentTreeController::SpecialKindOf(int roll) const {
    const int columns = probabilityRow;
    const int rows = columns + probabilityColumn;
    const int bombs = rows + probabilityBomb;
    if (roll < columns) return TileSpawnType::ColumnDestroyTile;
    if (roll < rows) return TileSpawnType::RowDestroyTile;
    if (roll < bombs) return TileSpawnType::BombTile;
    return TileSpawnType::ColorBombTile;
}

void OrnamentTreeController::getSpecialTile(Match3BoardPiece& boardPiece) {
    const TileSpawnType kind = SpecialKindOf(Random::Range(0, 101));
    const TileColorType color = TileSpawnRule::GetRandomTileColor();
    Match3BoardRenderer& renderer = *Match3BoardRenderer::Instance();
    // A colour bomb is spawned without a colour, so the one drawn above is dropped. The other
    // kinds take it and then update their material.
    if (kind == TileSpawnType::ColorBombTile) {
        renderer.SpawnSpecificTileAt(boardPiece.BoardPosition(), kind, TileColorType::None);
        return;
    }
    if (const Ref<NormalTile> special = renderer.SpawnSpecificTileAt(boardPiece.BoardPosition(), kind, color)) {
        special->UpdateMaterial();
    }
}
