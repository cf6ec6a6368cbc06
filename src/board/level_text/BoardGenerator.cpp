/*
 * Builds a board from level data in a fixed order: a piece for each position, then the grammar's
 * board steps, then the controllers, and last the container's offset. The steps get the shared
 * build, whose cells list SpawnCell has filled by then, so they must follow the loop.
 * LevelGrammar's tables decide which template, set-up or spawner a text in the level stands for.
 */
#include "board/level_text/BoardGenerator.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelValidator.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view nothing = "0";
constexpr std::string_view defaultSpawner = "#";
constexpr std::string_view spawnerWithoutColorEaters = "#1";

}  // namespace

void BoardGenerator::GenerateBoard() {
    for (const std::string& warning : LevelValidator::FindWarnings(build.level))
        Log::Warning("[LevelData] {}", warning);
    for (const BoardCoord position : build.level.Positions()) {
        const bool isHole = build.level.IsEmptyBoardPiece(position);
        Match3BoardPiece& piece = isHole ? SpawnHole(position) : SpawnCell(build.level.DrawLayoutCell(position));
        // Holes can have an eligible list and a spawner as well.
        AddEligibleList(piece);
        AddTileSpawner(piece);
    }
    for (const BoardStepRow* step : LevelGrammar::BoardSteps()) {
        if (step->run) step->run(build);
    }
    for (const Token& special : build.level.SpecialObjects()) SpawnSpecialController(special);
    CentreBoard();
}

Match3BoardPiece& BoardGenerator::SpawnHole(BoardCoord position) {
    Match3BoardPiece& hole = *build.renderer.SpawnBoardPiece(position, "EmptyBoardPiece");
    hole.SetAllowTileFalling(build.level.AllowTileFalling(position));
    return hole;
}

// The template comes from the cell kind, or is the plain Match3BoardPiece, unless a controller
// names another. An empty answer means no preference, and when several controllers answer, the
// last special object in the level wins.
Match3BoardPiece& BoardGenerator::SpawnCell(const LayoutCell& cell) {
    build.cells.push_back(cell);
    const CellKindRow* kind = LevelGrammar::FindCellKind(cell.value.PieceKind());
    std::string templateName = kind ? kind->templateName : "Match3BoardPiece";
    for (const Token& special : build.level.SpecialObjects()) {
        const ControllerRow* row = LevelGrammar::FindController(special.Name());
        if (row && row->cellTemplateAt) {
            if (std::string chosen = row->cellTemplateAt(special, cell.position); !chosen.empty()) {
                templateName = std::move(chosen);
            }
        }
    }
    Match3BoardPiece& piece = *build.renderer.SpawnBoardPiece(cell.position, templateName);
    if (kind && kind->setUp) kind->setUp(piece, cell);
    SetUpFirstTile(piece, cell);
    return piece;
}

void BoardGenerator::SetUpFirstTile(Match3BoardPiece& piece, const LayoutCell& cell) {
    RuleEntries& entries = piece.initialTileSpawnRule.ruleEntries;
    // Drops any rules that the template brought; a cell with nothing drawn ends up with none.
    entries.clear();
    const std::optional<RuleEntry> drawn = cell.value.GetRuleEntry();
    if (!drawn) return;
    const TileCodeRow* code = LevelGrammar::FindTileCode(cell.value.TileCode());
    if (code && code->setUp) {
        // This tile is made at once and the rule stays empty, so that no second tile is spawned
        // when the renderer runs the rules.
        const Ref<NormalTile> tile = build.renderer.SpawnSpecificTileAt(cell.position, code->kind,
                                                                        drawn->RuleTileColor(), TileEntry::BoardSetup);
        code->setUp(*tile, cell.value);
        return;
    }
    entries = LayoutValue::GetRuleEntries(
        build.level.GetCellBoardPieceAndTileValue(cell.position, LevelData::CellValueType::BoardLayout));
}

void BoardGenerator::AddEligibleList(Match3BoardPiece& piece) {
    if (const std::string_view value = build.level.GetEligibleSpawner(piece.BoardPosition()); value != nothing) {
        piece.eligibleSpawnList = LayoutValue::GetRuleEntries(value);
    }
}

// The value "0" adds no spawner. Otherwise a spawner word attaches its own, and any other text
// gets a TileSpawnerBehavior: "#" and "#1" leave its rules as they are, while other values are
// read as rules. "#1", here or as the special value, turns autoAddColorEaters off.
void BoardGenerator::AddTileSpawner(Match3BoardPiece& piece) {
    const std::string value = build.level.GetTileSpawner(piece.BoardPosition());
    if (value == nothing) return;
    if (const SpawnerWordRow* word = LevelGrammar::FindSpawnerWord(value)) {
        word->attach(piece);
    } else {
        TileSpawnerBehavior& spawner = *piece.Object().AddComponent<TileSpawnerBehavior>();
        spawner.autoAddColorEaters =
            value != spawnerWithoutColorEaters &&
            build.level.GetTileSpawnerSpecialValue(piece.BoardPosition()) != spawnerWithoutColorEaters;
        if (value != defaultSpawner && value != spawnerWithoutColorEaters) {
            spawner.tileSpawnRules = {std::make_shared<TileSpawnRule>(LayoutValue::GetRuleEntries(value))};
        }
    }
    piece.CheckSpecialSpawnType();
}

void BoardGenerator::SpawnSpecialController(const Token& special) {
    if (const ControllerRow* row = LevelGrammar::FindController(special.Name())) {
        // A known controller may have nothing to create; only an unknown name is logged.
        if (row->create) row->create(build, special);
    } else {
        Log::Warning("[LevelData] Level {} names an unknown controller: {}", build.level.Texts().name, special.Name());
    }
}

void BoardGenerator::CentreBoard() {
    if (const Ref<SceneObject> container = build.renderer.Object().Parent()) {
        // Moves the parent, so positions in the renderer's own space, which touches are converted
        // to, stay the same.
        container->SetLocalPosition({build.level.WidthOffset(), -build.level.HeightOffset(), 0});
    }
}
