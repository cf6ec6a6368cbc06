/*
 * Keeps eaters coming while fewer than maxNumOnBoard are on the board and queued. Events of the
 * eaters keep the count, and each new move or departure may queue one more through
 * HandleOnNewMove. The colour is drawn from missingSpawnColors, which loses a colour when it is
 * queued and gets it back when an eater leaves, so colours not in play come first. Spawners that
 * ask for eaters also get the listed colours as eligible rules.
 */
#include "features/objects/colour_eater/ColorEaterTileSpawnController.h"

#include "board/level_text/LevelGrammar.h"
#include "board/spawning/TileSpawnerBehavior.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/kit/DropperBehaviour.h"
#include "features/objects/colour_eater/ColorEaterTile.h"

REGISTER_TYPE(ColorEaterTileSpawnController, Component);

namespace {

constexpr std::string_view genericPrefix = "GenericColor";

void CreateColorEaterTileSpawnController(BoardBuild& /*build*/, const Token& token) {
    const Ref<ColorEaterTileSpawnController> controller =
        Match3BoardRenderer::SpawnSpecialController<ColorEaterTileSpawnController>();
    controller->maxNumOnBoard = token.Int(0);
    controller->customColors = token.Bool(1);
    // From the third argument on, names are sorted by their prefix into two lists. customColors
    // then decides which list is read, so entries of the other kind have no effect on spawning.
    for (int index = 2; index < token.Count(); ++index) {
        if (token.Text(index).starts_with(genericPrefix)) {
            controller->possibleGenericColors.push_back(token.Enum<GenericColorType>(index));
        } else {
            controller->possibleSpawnColors.push_back(token.Color(index));
        }
    }
}

// Makes the same conversions as the creation and drops the results, so a change to how the
// arguments are split belongs in both.
void ValidateColorEaterTileSpawnController(const LevelData& /*level*/, const Token& token) {
    for (int index = 2; index < token.Count(); ++index) {
        if (token.Text(index).starts_with(genericPrefix)) {
            token.Enum<GenericColorType>(index);
        } else {
            token.Color(index);
        }
    }
}

const GrammarEntry colorEaterTileSpawnControllerRow{ControllerRow{.name = "ColorEaterTileSpawnController",
                                                                  .arguments = {Argument::Integer, Argument::Boolean},
                                                                  .repeatedArguments = {Argument::Text},
                                                                  .tiles = {TileSpawnType::ColorEaterTile},
                                                                  .create = CreateColorEaterTileSpawnController,
                                                                  .validate = ValidateColorEaterTileSpawnController}};

RuleEntry EaterEntry(TileColorType color) { return {TileSpawnType::ColorEaterTile, color}; }

}  // namespace

void ColorEaterTileSpawnController::Describe(TypeBuilder<ColorEaterTileSpawnController>& type) {
    type.Field("maxNumOnBoard", &ColorEaterTileSpawnController::maxNumOnBoard)
        .Field("customColors", &ColorEaterTileSpawnController::customColors);
}

void ColorEaterTileSpawnController::OnWake() {
    ColorEaterTile::OnColorEaterSpawned.Subscribe(this, &ColorEaterTileSpawnController::HandleOnColorEaterSpawned);
    ColorEaterTile::OnColorEaterDestroyed.Subscribe(this, &ColorEaterTileSpawnController::HandleOnColorEaterDestroyed);
    TileSpawnerBehavior::OnTileSpawnerDetected.Subscribe(this,
                                                         &ColorEaterTileSpawnController::HandleOnTileSpawnerDetected);
    Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this,
                                                    &ColorEaterTileSpawnController::HandleOnAnyTileGameObjDestroyed);
}

void ColorEaterTileSpawnController::OnStart() {
    // Without a logic or lose conditions there are no moves to hear; eaters that leave still lead
    // to a refill.
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Subscribe(this, &ColorEaterTileSpawnController::HandleOnNewMove);
    }
    Match3BoardRenderer::OnRandomGenericColorInitialized.Subscribe(
        this, &ColorEaterTileSpawnController::HandleOnRandomGenericColorInitialized);
    // Only the list in use is measured. A list that is too long is logged but used in full.
    const size_t listed = customColors ? possibleSpawnColors.size() : possibleGenericColors.size();
    if (std::cmp_greater(listed, Match3BoardRenderer::maxNumBoardColors)) {
        if (customColors) {
            Log::Error("There are more possible spawn colors than the number of colors on the board");
        } else {
            Log::Error("There are more possible spawn generic colors than the number of colors on the board");
        }
    }
}

void ColorEaterTileSpawnController::OnDestroy() {
    ColorEaterTile::OnColorEaterSpawned.Unsubscribe(this, &ColorEaterTileSpawnController::HandleOnColorEaterSpawned);
    ColorEaterTile::OnColorEaterDestroyed.Unsubscribe(this,
                                                      &ColorEaterTileSpawnController::HandleOnColorEaterDestroyed);
    TileSpawnerBehavior::OnTileSpawnerDetected.Unsubscribe(this,
                                                           &ColorEaterTileSpawnController::HandleOnTileSpawnerDetected);
    Match3Tile::OnAnyTileGameObjDestroyed.Unsubscribe(this,
                                                      &ColorEaterTileSpawnController::HandleOnAnyTileGameObjDestroyed);
    Match3BoardRenderer::OnRandomGenericColorInitialized.Unsubscribe(
        this, &ColorEaterTileSpawnController::HandleOnRandomGenericColorInitialized);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &ColorEaterTileSpawnController::HandleOnNewMove);
    }
}

std::vector<TileColorType> ColorEaterTileSpawnController::ListedColors() const {
    if (customColors) return possibleSpawnColors;
    std::vector<TileColorType> colors;
    for (const GenericColorType slot : possibleGenericColors) {
        // A slot is looked up in the shared table at each call, so the answer follows what the
        // table holds at that moment.
        colors.push_back(RuleEntry::genericColors.at(static_cast<size_t>(slot)));
    }
    return colors;
}

void ColorEaterTileSpawnController::CheckMissingColorsList() {
    // No value means the list has not been started, while an empty list means that all its colours
    // have been handed out. Testing for the value rather than for emptiness keeps used-up colours
    // from being refilled here.
    if (!missingSpawnColors) missingSpawnColors = ListedColors();
}

void ColorEaterTileSpawnController::HandleOnTileSpawnerDetected(TileSpawnerBehavior& spawner) {
    if (!spawner.autoAddColorEaters || !spawner.boardPiece) return;
    // Adds one rule per listed colour, so three colours give the cell three more entries. They are
    // appended without looking for ones already there.
    for (const TileColorType color : ListedColors()) spawner.boardPiece->eligibleSpawnList.push_back(EaterEntry(color));
    // The check keeps a spawner from getting a second indicator if it has one.
    if (!spawner.GetComponent<SpawnDropperIndicator>()) spawner.Object().AddComponent<SpawnDropperIndicator>();
}

void ColorEaterTileSpawnController::HandleOnColorEaterSpawned(ColorEaterTile& /*eater*/) {
    ++currentOnBoard;
    CheckMissingColorsList();
}

void ColorEaterTileSpawnController::HandleOnColorEaterDestroyed(ColorEaterTile& eater) {
    // Lowered before the refill below, which would otherwise still see the place as taken. With a
    // maximum of 2 and both on the board, one leaving gives 1 + 0 < 2, and a new one is queued.
    --currentOnBoard;
    // If the list was not started yet, it begins empty rather than with all colours, so the colour
    // that has just left is the one that is missing.
    if (!missingSpawnColors) missingSpawnColors.emplace();
    missingSpawnColors->push_back(eater.TileColor());
    HandleOnNewMove();
}

void ColorEaterTileSpawnController::HandleOnAnyTileGameObjDestroyed(NormalTile& tile) {
    // The exact type is compared first, so the cast to a reference cannot throw.
    if (typeid(tile) == typeid(ColorEaterTile)) HandleOnColorEaterDestroyed(dynamic_cast<ColorEaterTile&>(tile));
}

void ColorEaterTileSpawnController::HandleOnNewMove() {
    const Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    const int queued = logic.NumInImmediateSpawnList(TileSpawnType::ColorEaterTile);
    // Queued eaters count as well, or the moves made before one lands would queue too many. One
    // call adds at most one: with a maximum of 3 and 1 on the board, this move queues one, and the
    // next finds 1 + 1 < 3 and queues another.
    if (queued + currentOnBoard < maxNumOnBoard && !logic.IsGameOver()) AddToImmediateSpawnList();
}

void ColorEaterTileSpawnController::AddToImmediateSpawnList() {
    CheckMissingColorsList();
    TileColorType color = TileColorType::None;
    // With Red and Blue listed, queuing Red leaves Blue as the next choice. Once both are out the
    // list is empty, and either may be drawn again from the listed colours; if none are listed,
    // nothing is queued.
    if (!missingSpawnColors->empty()) {
        color = Random::Pick(*missingSpawnColors);
    } else {
        const std::vector<TileColorType> listed = ListedColors();
        if (listed.empty()) return;
        color = Random::Pick(listed);
    }
    // Takes out a single entry, so a colour that is in the list twice stays missing once. A colour
    // drawn from the listed ones is not found here, as the list is empty then.
    if (const auto found = std::ranges::find(*missingSpawnColors, color); found != missingSpawnColors->end()) {
        missingSpawnColors->erase(found);
    }
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(EaterEntry(color));
}
