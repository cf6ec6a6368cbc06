/*
 * Sets up the running level's board and makes the cells and tiles that go on it. On waking it
 * publishes the board's measures as static values, reads the falling speeds and creates the
 * level's goals; SetupBoardRendering later fills the grid, links the cells, then spawns and
 * initialises the first tiles. The colour draw reads the goals, so it has to come after waking.
 * New tiles come from SpawnSpecificTile, which counts them, and go onto a cell through
 * AttachTileToBoardAt; TileEntry decides how much initialisation each of the two does.
 */
#include "board/view/Match3BoardRenderer.h"

#include "board/level_text/BoardGenerator.h"
#include "board/level_text/LevelData.h"
#include "board/moves/BoardShuffleController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

REGISTER_TYPE(Match3BoardRenderer, AbstractBoardRenderer);

namespace {

/// Without a speed no tile would ever land.
void ReadGravitySetting(std::string_view row, float& value) {
    const float setting = ConfigManager::General().GetFloat(row);
    // A value of zero or less leaves the caller's number alone, so the field's default stays in
    // force.
    if (setting > 0) {
        value = setting;
    } else {
        Log::Warning("[Match3BoardRenderer] {} is missing or not positive; using {}", row, value);
    }
}

// The old name stays behind the label, so a tile attached a second time carries both labels, the
// newest first.
void NameAfterCell(SceneObject& object, BoardCoord position) { object.SetName(position.Label() + " " + object.Name()); }

}  // namespace

void Match3BoardRenderer::Describe(TypeBuilder<Match3BoardRenderer>& type) {
    type.Field("horizontalTileDistance", &Match3BoardRenderer::horizontalTileDistance)
        .Field("verticalTileDistance", &Match3BoardRenderer::verticalTileDistance)
        .Field("horizontalTileOffset", &Match3BoardRenderer::horizontalTileOffset)
        .Field("verticalTileOffset", &Match3BoardRenderer::verticalTileOffset);
}

void Match3BoardRenderer::OnWake() {
    AbstractBoardRenderer::OnWake();
    instance = this;
    const LevelData& level = Match3BoardGameLogic::Instance()->Level();
    maxNumBoardColors = level.MaxNumColors();
    // Reads the row and column counts, so `boardData` must be set by now.
    PublishGeometry();
    ReadGravitySetting("TILE_ACCELERATION", tileAcceleration);
    // Despite the row's name, the value goes into the velocity field.
    ReadGravitySetting("TILE_MAX_ACCELERATION", tileMaxVelocity);
    levelPropsInstance = LevelProperties::AddWinLoseCondition(level, Object());
    // The properties are made with their goals and their limit at once, so neither can be missing here.
    Log::Info("[Match3BoardRenderer] SetupLevelProperties called...");
}

// Copies this object's settings into the static values that CellPosition and other static readers
// use. It is a snapshot: changing a distance or offset afterwards has no effect until this runs
// again.
void Match3BoardRenderer::PublishGeometry() const {
    horizTileOffset = horizontalTileOffset;
    horizTileDistance = horizontalTileDistance;
    vertTileOffset = verticalTileOffset;
    vertTileDistance = verticalTileDistance;
    halfHorizTileDistance = horizontalTileDistance / 2;
    halfVertTileDistance = verticalTileDistance / 2;
    boardYDirectionSign = Object().Up().y >= 0 ? -1 : 1;
    // The full width across all columns: 9 columns at 1.008 give 9.072.
    maxBoardColSize = horizontalTileDistance * static_cast<float>(boardData->NumColumns());
    maxBoardRowSize = verticalTileDistance * static_cast<float>(boardData->NumRows());
    sqrVertTileDistance = verticalTileDistance * verticalTileDistance;
}

// With distances of 1.008 and no offset, row 2, column 3 lies at x 3.024 and y -2.016.
Vec3 Match3BoardRenderer::CellPosition(BoardCoord position) {
    return {horizTileOffset + horizTileDistance * static_cast<float>(position.col),
            vertTileOffset - vertTileDistance * static_cast<float>(position.row), 0};
}

// A view of the first slots of the shared colour table, not a copy, so a later draw shows through
// it. `maxNumBoardColors` must not exceed the table's size.
std::span<const TileColorType> Match3BoardRenderer::ColorsInPlay() {
    return std::span(RuleEntry::genericColors).first(maxNumBoardColors);
}

bool Match3BoardRenderer::IsRendererHidden(const Renderer& renderer) {
    constexpr float faintestAlpha = 0.01f;
    const AssetRef<Material> material = renderer.SharedMaterial();
    // Either alpha is enough to hide it: 0.005 on the tint or on the material counts as hidden,
    // 0.02 on both does not. A renderer without a material is judged by its tint alone.
    return std::abs(renderer.Tint().a) < faintestAlpha || (material && std::abs(material->Tint().a) < faintestAlpha);
}

// Needs the level properties made in OnWake. A colour that several goals require appears several
// times, which does not matter to the caller, as it only looks colours up.
std::vector<TileColorType> Match3BoardRenderer::GoalColors() const {
    std::vector<TileColorType> colors;
    for (const Ref<AbstractWinCondition>& goal : levelPropsInstance->winConditions->WinConditions()) {
        std::ranges::copy(goal->RequiredColors(), std::back_inserter(colors));
    }
    return colors;
}

void Match3BoardRenderer::InitializeRandomGenericColors() {
    const std::vector<TileColorType> goalColors = GoalColors();
    std::vector<TileColorType> order;
    int numGoalColors = 0;
    for (const TileColorType color : allTileColors) {
        const bool isGoalColor = std::ranges::find(goalColors, color) != goalColors.end();
        // Goal colours go to the front and the rest to the back: from A, B, C, D with goals B and
        // D the order becomes D, B, A, C.
        order.insert(isGoalColor ? order.begin() : order.end(), color);
        numGoalColors += isGoalColor ? 1 : 0;
    }
    for (int slot = 0; slot < numTileColors; ++slot) {
        // Each slot swaps only within its own group, so goal colours keep the first slots.
        // ColorsInPlay takes slots from the front, so the goals' colours are in play as long as
        // there are no more of them than `maxNumBoardColors`.
        const int other =
            slot < numGoalColors ? Random::Range(0, numGoalColors) : Random::Range(numGoalColors, numTileColors);
        std::swap(order[slot], order[other]);
    }
    std::ranges::copy(order, RuleEntry::genericColors.begin());
    // Raised once the table is filled, so listeners can read the new colours.
    OnRandomGenericColorInitialized.Raise();
}

void Match3BoardRenderer::ShowTilePieceStartAnim() { boardData->ApplyActionToAll(&Match3BoardPiece::ShowStartAnim); }

// The steps build on each other: neighbours need the complete grid, and tiles are initialised only
// after all cells are linked and the first spawn rules have run.
void Match3BoardRenderer::SetupBoardRendering() {
    LoadPlacedPieces();
    BoardGenerator(Match3BoardGameLogic::Instance()->Level(), *this).GenerateBoard();
    DetermineBoardLinksAndNeighbors();
    SpawnFirstTiles();
    InitBoardTiles();
    // Matches are undone here only if no tile has yet to settle. A board without tiles also takes
    // this branch, as all_of is true for an empty range.
    if (std::ranges::all_of(boardData->Tiles(), [](const Ref<NormalTile>& tile) { return tile->IsAtRest(); })) {
        BoardShuffleController::Instance()->TryUndoMatchesAndEnsurePossibleMatch(true);
    } else {
        BoardColorIslandsSeparator::Instance().ResetColorIslandsConfiguration(*boardData, true);
    }
}

void Match3BoardRenderer::LoadPlacedPieces() {
    for (const Ref<Match3BoardPiece>& cell : GetComponentsInChildren<Match3BoardPiece>(Search::IncludeInactive)) {
        cell->Object().SetActive(true);
        cell->InitComponent(*this);
        if (const Ref<NormalTile> tile = cell->GetComponentInChildren<NormalTile>(Search::IncludeInactive)) {
            // A cell with spawn rules gets its tile from them in SpawnFirstTiles, so a tile placed
            // by hand survives only where there are none.
            const bool keepsTile = cell->initialTileSpawnRule.ruleEntries.empty();
            keepsTile ? tile->Object().SetActive(true) : tile->Object().DestroyNow();
        }
        // The object's name is the only source of the cell's place here, so a placed piece must
        // carry its coordinate in it.
        boardData->Set(BoardCoord::ParseCoordFromString(cell->Object().Name()), cell);
    }
}

void Match3BoardRenderer::DetermineBoardLinksAndNeighbors() {
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        cell->UpdateNeighbors();
        // Links are worked out while cells later in the list still await their neighbour update.
        // Cells with the flag off keep the links they have.
        if (cell->autoDetermineLinks) cell->UpdateLinks();
    }
    OnDetermineBoardLinksAndNeighbors.Raise();
}

void Match3BoardRenderer::SpawnFirstTiles() {
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        // Done before the skip below, so holes and border cells are positioned as well.
        cell->SetLocalPosition(CellPosition(cell->BoardPosition()));
        if (cell->IsEmpty() || cell->IsBorderPiece()) continue;
        TileSpawnRule& rule = cell->initialTileSpawnRule;
        // Combined with or, so a flag already set on the rule stays set. It has to be settled
        // before the rule runs.
        rule.isTileIgnoredByAntiMatchSystems |= rule.ShouldSpawnedTileIgnoreAntiMatchSystems();
        cell->ExecuteInitialSpawnRule();
    }
}

// Initialises the first tiles in three passes, so that each one is on its cell and initialised
// before any hears that it is attached, and all have heard that before the final step. Tiles that
// were initialised earlier are left out.
void Match3BoardRenderer::InitBoardTiles() {
    TileList newTiles;
    for (const Ref<Match3BoardPiece>& cell : boardData->Cells()) {
        const Ref<NormalTile> tile = cell->Tile();
        if (!tile || tile->WasInitialized()) continue;
        // Taken off and put back, so that it is initialised off the board and arrives with all events, as in play.
        cell->SetTileRef(nullptr);
        tile->SetBoardPieceRef(nullptr);
        tile->InitComponent();
        cell->SetTile(tile);
        newTiles.push_back(tile);
    }
    for (const Ref<NormalTile>& tile : newTiles) tile->InitOnAttachedToBoard();
    for (const Ref<NormalTile>& tile : newTiles)
        if (tile) tile->InitAfterAttachedToBoard();
}

// A template of the exact colour is used as it is; only a tile from the colourless fallback is
// given its colour afterwards. With TileEntry::BoardSetup that happens before the tile is
// initialised, since InitBoardTiles does that later.
Ref<NormalTile> Match3BoardRenderer::SpawnSpecificTile(TileType tileType, TileColorType color, TileEntry entry) {
    const Ref<NormalTile> colored = tilesDictionary.Get(tileType, color);
    const Ref<NormalTile> original = colored ? colored : tilesDictionary.Get(tileType, TileColorType::None);
    if (!original) {
        throw std::runtime_error(
            fmt::format("there is no template for a '{}' of colour {}", tileType.Name(), EnumName(color)));
    }
    const Ref<NormalTile> tile = Instantiate(original, Object());
    tile->boardRenderer = this;
    // Counted under the class of the tile itself, which is also the key that NumSpawnedTiles looks
    // up.
    IncrementTileCounter(tile->Class());
    if (entry != TileEntry::BoardSetup) tile->InitComponent();
    if (!colored) tile->TakeSpawnColor(color);
    return tile;
}

void Match3BoardRenderer::AttachTileToBoardAt(Match3BoardPiece& cell, NormalTile& tile, TileEntry entry,
                                              bool resetTilePosition) {
    NameAfterCell(tile.Object(), cell.BoardPosition());
    entry == TileEntry::BoardSetup ? cell.SetTileRef(tile) : cell.SetTile(tile);
    if (resetTilePosition) cell.ResetTilePosition();
    // With TileEntry::OffBoard this last step is left to the caller, and with
    // TileEntry::BoardSetup to InitBoardTiles.
    if (entry == TileEntry::InPlay) tile.InitAfterAttachedToBoard();
}

bool Match3BoardRenderer::RunsMakeSpecialTiles() const {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Without a game logic no win can have been reported, so runs still make special tiles.
    return !logic || !logic->IsWinReported();
}

Ref<NormalTile> Match3BoardRenderer::SpawnSpecificTileAt(BoardCoord position, TileType tileType, TileColorType color,
                                                         TileEntry entry) {
    Match3BoardPiece& cell = boardData->At(position);
    const Ref<NormalTile> tile = SpawnSpecificTile(tileType, color, entry);
    AttachTileToBoardAt(cell, *tile, entry);
    return tile;
}

Ref<NormalTile> Match3BoardRenderer::ReplaceTile(NormalTile& oldTile, TileType tileType, TileColorType color) {
    // Read before the tile is destroyed, because the new tile needs the place. The old tile must
    // be on a cell.
    const BoardCoord position = oldTile.BoardPiece()->BoardPosition();
    oldTile.Object().DestroyNow();
    return SpawnSpecificTileAt(position, tileType, color);
}

// Registers the cell but sets neither its position, neighbours nor links. During set-up
// DetermineBoardLinksAndNeighbors and SpawnFirstTiles do that once the grid is filled.
Ref<Match3BoardPiece> Match3BoardRenderer::SpawnBoardPiece(BoardCoord position, std::string_view templateName) {
    const Ref<Match3BoardPiece> cell = Instantiate(templateName, Object())->GetComponent<Match3BoardPiece>();
    NameAfterCell(cell->Object(), position);
    cell->InitComponent(*this);
    if (const Ref<Match3BoardPiece> old = boardData->Find(position)) old->Object().DestroyNow();
    boardData->Set(position, cell);
    return cell;
}

void Match3BoardRenderer::GenerateRandomBoard(int numRows, int numCols) {
    Log::Warning("Generating random board: {} rows,  {} cols", numRows, numCols);
    Log::Info("Generating board pieces for the rest of the board...");
    for (const BoardCoord position : Match3BoardGameLogic::Instance()->Level().Positions()) {
        // The loop covers the level's whole grid, not just the given size: with 7 rows and 7
        // columns, row 7, column 3 becomes a border cell. IsValid takes the columns first, the
        // reverse of this method's own order.
        SpawnBoardPiece(position, position.IsValid(numCols, numRows) ? "Match3BoardPiece" : "BorderBoardPiece");
    }
}

int Match3BoardRenderer::NumSpawnedTiles(TileType tileType) const {
    // Uses find so that asking about a class never spawned adds no entry. The keys are string
    // views, so the type names must outlive the map.
    const auto found = numSpawnedTiles.find(tileType.Name());
    return found == numSpawnedTiles.end() ? 0 : found->second;
}
