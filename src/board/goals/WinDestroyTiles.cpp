/*
 * Counts destroyed tiles against a list of pairs, each an exemplar tile with the number wanted.
 * The level's colour tokens become pairs through `AddPair`. Once started, the goal hears of a
 * destroyed tile in `OnTileDestroyed`, and `UpdateTileDestroyPairs` raises the count of the first
 * fitting pair, reports its slot and checks for the win. The texts and pictures read the same
 * list, in which a pair's position is its slot number, so the order of adding pairs is the order
 * on the display.
 */
#include "board/goals/WinDestroyTiles.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinDestroyTiles, WinScore);

namespace {

// A name's position here serves as index into `allTileColors`, so both must keep the same order.
constexpr std::array<std::string_view, numTileColors> colorList{"Red", "Green", "Blue", "Yellow", "Orange", "Purple"};

Ref<AbstractWinCondition> CreateColorGoal(SceneObject& object, const LevelData& level, const Token& /*first*/) {
    const Ref<WinDestroyTiles> goal = object.AddComponent<WinDestroyTiles>();
    for (const Token& token : level.WinTokens(colorList)) {
        // "Blue" stands at position 2 and so takes the third entry of `allTileColors`.
        const auto place = std::ranges::find(colorList, token.Name()) - colorList.begin();
        goal->AddPair(TileSpawnType::NormalTile, allTileColors.at(place), token.Int(0));
    }
    return goal;
}

void ValidateColorGoal(const LevelData& level, const Token& /*first*/) {
    // `CreateColorGoal` reads a count from all colour tokens, not just the first, so all of them
    // are checked here.
    for (const Token& token : level.WinTokens(colorList)) token.Check(std::array{Argument::Count}, {});
}

// One goal takes in all the level's colour tokens; a goal for each token would repeat the full set
// of pairs.
const GrammarEntry colorGoal{GoalRow{.rank = 9,
                                     .words = {colorList.begin(), colorList.end()},
                                     .match = GoalRow::Match::Contains,
                                     .isOnePerLevel = true,
                                     .arguments = {Argument::Count},
                                     .create = CreateColorGoal,
                                     .validate = ValidateColorGoal}};

// Subclasses of the exemplar's class fit too, unlike in `IsTargetTile`. A tile that counts as any
// colour must still be of a fitting class.
bool Fits(const NormalTile& tile, const NormalTile& exemplar) {
    return tile.Class().IsA(exemplar.Class()) && (tile.TileColor() == exemplar.TileColor() || tile.CountsAsAnyColor());
}

}  // namespace

void WinDestroyTiles::AddPair(TileType tileType, TileColorType color, int number) {
    TilesDictionary& templates = Match3BoardRenderer::Instance()->tilesDictionary;
    // `Fits` later compares with the template's own colour, so falling back to the colourless one
    // changes which tiles are counted.
    const TileColorType templateColor = templates.HasTileType(tileType, color) ? color : TileColorType::None;
    destroyTiles.push_back({.type = templates.Get(tileType, templateColor), .number = number});
}

void WinDestroyTiles::OnStart() {
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &WinDestroyTiles::OnTileDestroyed);
    Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this, &WinDestroyTiles::OnTileGameObjDestroyed);
    // The base adds the check on score changes. Its subscriptions for a plain score goal are
    // skipped there, as the class differs.
    WinScore::OnStart();
}

void WinDestroyTiles::OnTileDestroyed(NormalTile& tile) {
    if (tile.CountsForGoals()) UpdateTileDestroyPairs(tile);
}

void WinDestroyTiles::UpdateTileDestroyPairs(NormalTile& tile) {
    for (int index = 0; index < std::ssize(destroyTiles); ++index) {
        if (!Fits(tile, *destroyTiles[index].type)) continue;
        ++destroyTiles[index].current;
        RaiseOnStatusChanged(tile.WorldPosition(), tile.BoardPiece(), index);
        // A tile counts for one pair at most; where several fit, the earliest in the list gets it.
        break;
    }
    CheckWin();
}

bool WinDestroyTiles::IsTargetTile(const NormalTile& tile) const {
    return std::ranges::any_of(destroyTiles,
                               [&](const DestroyTilesPair& pair) { return pair.type->Class() == tile.Class(); });
}

std::vector<TileColorType> WinDestroyTiles::RequiredColors() const {
    std::vector<TileColorType> colors;
    // The goals of features have no say in which colours are in play.
    if (typeid(*this) != typeid(WinDestroyTiles)) return colors;
    for (const DestroyTilesPair& pair : destroyTiles) colors.push_back(pair.type->TileColor());
    return colors;
}

std::string WinDestroyTiles::GetLoseReason() const {
    return AllDestroyed() ? WinScore::GetLoseReason() : FormatLoseReason("LOSE_OBJECTIVE_COLOR_TILES");
}

std::string WinDestroyTiles::FormatLoseReason(std::string_view textKey) const {
    std::vector<DestroyTilesPair> unfinished = destroyTiles;
    // Works on a copy, so the goal keeps its finished pairs. With pairs at 10 of 10 and 4 of 12,
    // the text gets 4 and 12, not 14 and 22.
    std::erase_if(unfinished, std::mem_fn(&DestroyTilesPair::IsDone));
    const PairTotals totals(unfinished);
    return Localization::Format(textKey, totals.counted, totals.needed);
}

std::string WinDestroyTiles::GetTileObjectiveString(int index) const {
    return Localization::Format("WIN_OBJECTIVE_TILES", destroyTiles.at(index).number);
}

std::string WinDestroyTiles::GetSlotObjectiveString(int index) const {
    // A single slot shows the text of the whole goal, which a subclass can override.
    return destroyTiles.size() > 1 ? GetTileObjectiveString(index) : GetObjectiveString();
}

AssetRef<Sprite> WinDestroyTiles::GetThumbnail(int index) const {
    // The colour's numeric value is part of the asset name, so renumbering the colours would pick
    // other pictures.
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>(
        fmt::format("tile_0{}", static_cast<int>(destroyTiles.at(index).type->TileColor())));
}

std::string WinDestroyTiles::GetNumberLeft(int index) const {
    const DestroyTilesPair& pair = destroyTiles.at(index);
    return fmt::format("{} / {}", pair.Counted(), pair.number);
}

std::string WinDestroyTiles::GetFormattedNumberLeft(int index, bool isDisplayingCurrentvalue) const {
    const DestroyTilesPair& pair = destroyTiles.at(index);
    if (!isDisplayingCurrentvalue) return std::to_string(pair.number);
    // The qualified call keeps to this class's plain text even if a subclass overrides
    // `GetNumberLeft`. An unfinished pair at 4 of 12 shows a red 4 before "/ 12"; without the
    // current value the text is just "12".
    if (pair.IsDone()) return WinDestroyTiles::GetNumberLeft(index);
    return fmt::format("<color=red>{}</color> / {}", pair.current, pair.number);
}
