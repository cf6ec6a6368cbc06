/*
 * Ties ice statues to their goal, first in the level text and then in play. The level is refused
 * unless a statue, its goal and its points come together, and unless points taken in order are
 * enough for the levels asked. In play the goal listens from its waking to its end for completed
 * statue levels, and adds one to each matching count before it checks for the win.
 */
#include "features/covers/statues/WinDestroyIceStatues.h"

#include <fmt/format.h>

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"
#include "features/covers/statues/IceStatueTile.h"

REGISTER_TYPE(WinDestroyIceStatues, FeatureGoal);

namespace {

constexpr TileSpawnType iceStatuesKind = TileSpawnType::IceStatueTile;

Ref<AbstractWinCondition> CreateWinDestroyIceStatues(SceneObject& object, const LevelData& /*level*/,
                                                     const Token& token) {
    return FeatureGoal::AddTo<WinDestroyIceStatues>(object, iceStatuesKind, token.Int(0));
}

// Gives the first entry of that name, or null. The pointer leads into the level's own list, so it
// must not outlive the level.
const Token* FindController(const LevelData& level) {
    for (const Token& item : level.SpecialObjects()) {
        if (item.Name() == "IceStatueController") return &item;
    }
    return nullptr;
}

// A statue is built only with its goal, which says how many levels, and its points to move to.
void CheckStatues(const LevelData& level) {
    const bool hasStatue = level.GetLevelTiles().contains(iceStatuesKind);
    const bool hasGoal = std::ranges::any_of(
        level.WinItems(), [](const std::string& item) { return Strings::Trim(item).starts_with("IceStatues("); });
    const Token* controller = FindController(level);
    // Without a statue, a goal or a list of points is an error in itself; a level with none of the
    // three passes here.
    if (!hasStatue) {
        if (hasGoal) throw LevelFormatError("the level places no ice statue");
        if (controller) throw LevelFormatError("the statue's points are laid for no ice statue");
        return;
    }
    if (!hasGoal) throw LevelFormatError("an ice statue needs the goal IceStatues(n)");
    if (!controller) throw LevelFormatError("an ice statue needs its points, IceStatueController(Random,row,col,...)");
}

void CheckWinDestroyIceStatues(const LevelData& level, const Token& token) {
    const int levels = token.Int(0);
    if (levels < 1) throw LevelFormatError("an ice statue goal needs at least one level");
    const Token* controller = FindController(level);
    // No error here: CheckStatues already refuses a statue without its points.
    if (!controller) return;
    // The first argument is the order word and the rest are row and column pairs, so seven
    // arguments make (7 - 1) / 2 = 3 points.
    const int points = (controller->Count() - 1) / 2;
    const bool inOrder = Strings::ToLower(Strings::Trim(controller->Text(0))) == "inorder";
    // Only points taken in order must number at least the levels: 3 points for 4 levels fail with
    // "inorder" and pass with another word.
    if (inOrder && points < levels) {
        throw LevelFormatError(fmt::format("{} statue points in order for {} levels", points, levels));
    }
}

const GrammarEntry statueGoal{GoalRow{.rank = 31,
                                      .words = {"IceStatues("},
                                      .arguments = {Argument::Integer},
                                      .create = CreateWinDestroyIceStatues,
                                      .validate = CheckWinDestroyIceStatues}};
const GrammarEntry statueCheck{BoardStepRow{.rank = 41, .validate = CheckStatues}};

}  // namespace

void WinDestroyIceStatues::OnWake() {
    FeatureGoal::OnWake();
    IceStatueTile::OnGlobalIceStatueLevelCompleted.Subscribe(
        this, &WinDestroyIceStatues::HandleOnGlobalIceStatueLevelCompleted);
}

void WinDestroyIceStatues::OnStart() {
    FeatureGoal::OnStart();
    Match3Tile::OnAnyTileDestroyed.UnsubscribeAll(this);  // destroyed tiles do not count
}

void WinDestroyIceStatues::OnDestroy() {
    // The event is static and outlives this goal, so the subscription has to be dropped by hand.
    IceStatueTile::OnGlobalIceStatueLevelCompleted.UnsubscribeAll(this);
    FeatureGoal::OnDestroy();
}

void WinDestroyIceStatues::HandleOnGlobalIceStatueLevelCompleted(IceStatueTile& tile) {
    for (int index = 0; index < std::ssize(destroyTiles); ++index) {
        DestroyTilesPair& pair = destroyTiles[index];
        // The kind may be derived from the pair's, but the colour must be equal. The loop goes on
        // after a match, so one completed level counts for each pair that fits.
        if (!pair.type || !tile.Type().IsA(pair.type->Type()) || pair.type->TileColor() != tile.TileColor()) continue;
        ++pair.current;
        RaiseOnStatusChanged(tile.Object().Position(), index);
    }
    CheckWin();
}

FeatureGoal::Labels WinDestroyIceStatues::GetLabels() const {
    return {.thumbnail = "ice_statue_goal",
            .objectiveKey = "WIN_OBJECTIVE_ICE_STATUE",
            .loseReasonKey = "LOSE_OBJECTIVE_ICE_STATUE",
            .levelType = "IceStatues"};
}
