/*
 * Decides on each move whether new hearts are due and acts on it when the board has settled.
 * HandleOnNewMove only sets shouldSpawn and counts the move; TakeTurn later starts SpawnHearts
 * and, on a turn in which no heart melted, GrowHearts. The cells come from markers that answer
 * OnSpawnControllerInit, and a cell leaves availableCandidates while a heart made here stands on
 * it. Flags set by the hearts' events between turns are read and reset together in TakeTurn.
 */
#include "features/covers/hearts/BrimoraHeartSpawnController.h"

#include <algorithm>

#include "board/level_text/LevelGrammar.h"
#include "board/moves/BoardShuffleController.h"
#include "board/special_tiles/BombTile.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "features/covers/hearts/BrimoraHeartTile.h"

REGISTER_TYPE(BrimoraHeartSpawnController, CooldownTileSpawnController);

namespace {

constexpr float spawnInterval = 0.1f;
constexpr float candidateFreedAfter = 0.3f;

void CreateBrimoraHeartSpawnController(BoardBuild& /*build*/, const Token& /*token*/) {
    QuillaryAssetBundleManager::Instance()->InstantiateAsset("BrimoraHeartSpawnController");
}

const GrammarEntry brimoraHeartSpawnControllerRow{ControllerRow{.name = "BrimoraHeartSpawnController",
                                                                .tiles = {TileSpawnType::BrimoraHeartTile},
                                                                .create = CreateBrimoraHeartSpawnController}};

/// The kinds that a new heart never replaces, with the kinds that derive from them.
constexpr TileSpawnType keptKinds[] = {TileSpawnType::DropTile,          TileSpawnType::DropTileLife,
                                       TileSpawnType::CandyTile,         TileSpawnType::SnowTile,
                                       TileSpawnType::FreezerTile,       TileSpawnType::BrimoraHeartTile,
                                       TileSpawnType::FireworksWheelTile};

// The listed kinds are compared with the tile's own kind, while the directional, bomb and colour
// bomb tiles are found by cast, which takes in their subclasses too.
bool IsKeptKind(const NormalTile& tile) {
    return std::ranges::find(keptKinds, tile.Class().Kind()) != std::end(keptKinds) ||
           dynamic_cast<const DirectionalDestroyTile*>(&tile) || dynamic_cast<const BombTile*>(&tile) ||
           dynamic_cast<const ColorBombTile*>(&tile);
}

bool HeartSpawnContains(const CellList& cells, const Match3BoardPiece& cell) {
    return std::ranges::any_of(cells, [&](const Ref<Match3BoardPiece>& each) { return each == &cell; });
}

}  // namespace

void BrimoraHeartSpawnController::Describe(TypeBuilder<BrimoraHeartSpawnController>& type) {
    type.Field("numberOfGrowths", &BrimoraHeartSpawnController::numberOfGrowths);
}

void BrimoraHeartSpawnController::OnWake() {
    Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &BrimoraHeartSpawnController::OnPostStableBoard);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &BrimoraHeartSpawnController::OnAnyTileDestroyed);
    BrimoraHeartTile::OnLayerBeginRemove.Subscribe(this, &BrimoraHeartSpawnController::OnHeartBeginsToMelt);
    BrimoraHeartTile::OnTileCreated.Subscribe(this, &BrimoraHeartSpawnController::OnHeartCreated);
}

void BrimoraHeartSpawnController::OnStart() {
    CooldownTileSpawnController::OnStart();
    // Left over from another level, it would cost this one its first growth.
    BrimoraHeartTile::someInstanceCurrentlyDestroying = false;
    StartRoutine(CollectCandidates());
}

// The frame's wait gives the markers time to subscribe; a marker that wakes after the event is
// raised adds no cell. The copy is taken after the event, when boardCandidates has been filled.
Routine BrimoraHeartSpawnController::CollectCandidates() {
    co_await NextFrame{};
    OnSpawnControllerInit.Raise(*this);
    availableCandidates = boardCandidates;
}

void BrimoraHeartSpawnController::OnHeartCreated(BrimoraHeartTile& heart) {
    // Hearts made by SpawnHearts do not join through here but through newlyCreatedHearts, after
    // the turn's growth.
    if (heart.addedByDesign) activeHearts.emplace_back(&heart);
}

void BrimoraHeartSpawnController::OnAnyTileDestroyed(NormalTile& tile) {
    const Ref<Match3BoardPiece> cell = tile.BoardPiece();
    if (!cell) return;
    const auto* heart = dynamic_cast<const BrimoraHeartTile*>(&tile);
    // Only a heart made by this controller took its cell out of the list, so only such a heart
    // gives it back.
    if (heart && !heart->addedByDesign && !HeartSpawnContains(availableCandidates, *cell))
        StartRoutine(FreeCandidateLater(cell));
    if (tile.IsMatched()) recentlyMatchedBoardPieces.push_back(cell);
}

Routine BrimoraHeartSpawnController::FreeCandidateLater(Ref<Match3BoardPiece> cell) {
    co_await Seconds{candidateFreedAfter};
    // Checked again because the cell may have gone, or been put back, during the wait. A cell
    // listed twice would be drawn twice as often.
    if (cell && !HeartSpawnContains(availableCandidates, *cell)) availableCandidates.push_back(cell);
}

void BrimoraHeartSpawnController::HandleOnNewMove() {
    if (Match3BoardGameLogic::Instance()->IsGameOver()) return;
    ++newMoveCounter;
    BankSpawn();
    // The request is only noted here and stays set until SpawnHearts takes it on a settled board.
    if (IsSpawnDue()) {
        shouldSpawn = true;
    } else {
        CountMoveWithoutSpawn();
    }
}

Routine BrimoraHeartSpawnController::TakeTurn() {
    co_await EndOfFrame{};
    while (BoardShuffleController::IsReshuffling()) co_await NextFrame{};
    if (Match3BoardGameLogic::Instance()->IsGameOver()) co_return;
    StartRoutine(SpawnHearts());
    // All three values are read and reset before the test. Inside the condition, a short circuit
    // would leave the later ones set for the next turn. Two moves before one settling give a
    // counter of 2 but a single growth, and a settling without a move gives none.
    const bool someHeartLeaving = std::exchange(BrimoraHeartTile::someInstanceCurrentlyDestroying, false);
    const bool noHeartMelted = std::exchange(shouldGrow, true);
    const bool aMoveWasMade = std::exchange(newMoveCounter, 0) > 0;
    if (!someHeartLeaving && noHeartMelted && aMoveWasMade) GrowHearts();
    // Moved over after GrowHearts, so a heart made this turn does not grow in it. Hearts made
    // later in the same SpawnHearts run join on a later turn.
    for (const Ref<BrimoraHeartTile>& heart : newlyCreatedHearts) {
        if (heart) activeHearts.push_back(heart);
    }
    newlyCreatedHearts.clear();
}

void BrimoraHeartSpawnController::GrowHearts() {
    // Shuffled so that chance picks the hearts when there are more than numberOfGrowths: with 5
    // hearts and a limit of 2, the first two after the shuffle grow.
    for (size_t index = activeHearts.size(); index > 1; --index) {
        std::swap(activeHearts[index - 1], activeHearts[Random::Range(0, static_cast<int>(index))]);
    }
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const size_t count = std::min(activeHearts.size(), static_cast<size_t>(std::max(numberOfGrowths, 0)));
    for (size_t index = 0; index < count; ++index) {
        // A heart that has flown keeps its place in the list, and takes no growth.
        if (BrimoraHeartTile* heart = activeHearts[index].Get()) heart->SetLayerIndex(heart->LayerIndex() + 1);
    }
}

// An empty cell always qualifies, even one just matched; the other tests apply only to a cell that
// holds a tile.
bool BrimoraHeartSpawnController::IsValidCandidate(const Match3BoardPiece& cell) const {
    const Ref<NormalTile> tile = cell.Tile();
    if (!tile) return true;
    return !HeartSpawnContains(recentlyMatchedBoardPieces, cell) && !tile->IsMoving() && !IsKeptKind(*tile);
}

Routine BrimoraHeartSpawnController::SpawnHearts() {
    // Taking the flag at once keeps a second TakeTurn from spawning for the same request.
    if (!std::exchange(shouldSpawn, false)) co_return;
    Match3BoardRenderer& renderer = *Match3BoardRenderer::Instance();
    for (int count = 0; count < numOfExecutions; ++count) {
        // Rebuilt in every round, since tiles may have moved or been matched during the wait
        // between rounds.
        validCandidates.clear();
        std::ranges::copy_if(availableCandidates, std::back_inserter(validCandidates),
                             [this](const Ref<Match3BoardPiece>& cell) { return cell && IsValidCandidate(*cell); });
        if (!validCandidates.empty()) {
            const Ref<Match3BoardPiece> cell = Random::Pick(validCandidates);
            // Taken out before the wait below, so that the next round cannot draw the same cell.
            std::erase(availableCandidates, cell);
            if (const Ref<NormalTile> tile = cell->Tile()) tile->Destroy();
            // A tile that took the hit and stayed, or left another in its place, keeps the cell.
            const Ref<NormalTile> left = cell->Tile();
            if (left && !left->IsDestroying()) {
                availableCandidates.push_back(cell);
            } else {
                const Ref<BrimoraHeartTile> heart =
                    renderer.SpawnSpecificTileAt<BrimoraHeartTile>(cell->BoardPosition());
                // Deaf to its neighbours until the next frame, so that tiles destroyed in the
                // frame of its creation do not melt it.
                heart->isListeningToNeighbors = false;
                StartRoutine(ListenFromNextFrame(heart));
                heart->addedByDesign = false;
                heart->PlaySnowCreationEffect();
                newlyCreatedHearts.push_back(heart);
            }
        }
        // With three executions the rounds start at about 0, 0.1 and 0.2 seconds and the board is
        // unsettled at 0.3. A round without a valid cell waits as well.
        co_await Seconds{spawnInterval};
    }
    // If the board settles again because of this and no move was made, newMoveCounter is 0 and the
    // hearts do not grow a second time.
    Match3BoardGameLogic::Instance()->UnsettleBoard();
    recentlyMatchedBoardPieces.clear();
}

Routine BrimoraHeartSpawnController::ListenFromNextFrame(Ref<BrimoraHeartTile> heart) {
    co_await NextFrame{};
    if (heart) heart->isListeningToNeighbors = true;
}
