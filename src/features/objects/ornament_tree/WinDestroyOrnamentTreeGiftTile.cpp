/*
 * Adds the "TreeGifts(" goal to the level grammar: one count is read from the text and handed to
 * FeatureGoal together with the gift's tile kind. The grammar entry joins the word to its creator
 * and its validator. The destruction of tiles is ignored by this goal, so the code here moves its
 * count through RaiseForceScoreUpdate.
 */
#include "features/objects/ornament_tree/WinDestroyOrnamentTreeGiftTile.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinDestroyOrnamentTreeGiftTile, FeatureGoal);

namespace {

Ref<AbstractWinCondition> CreateWinDestroyOrnamentTreeGiftTile(SceneObject& object, const LevelData& /*level*/,
                                                               const Token& token) {
    return FeatureGoal::AddTo<WinDestroyOrnamentTreeGiftTile>(object, TileSpawnType::OrnamentTreeGiftTile,
                                                              token.Int(0));
}

/// Gifts come only from trees, and trees throw only with their controller.
void CheckWinDestroyOrnamentTreeGiftTile(const LevelData& level, const Token& /*token*/) {
    const auto& specials = level.SpecialObjects();
    // An empty list of specials satisfies none_of as well, so such a level is refused too.
    if (std::ranges::none_of(specials, [](const Token& item) { return item.Name() == "OrnamentTreeController"; })) {
        throw LevelFormatError("tree gifts need an OrnamentTreeController in the specials");
    }
}

const GrammarEntry giftGoal{GoalRow{.rank = 8,
                                    .words = {"TreeGifts("},
                                    .arguments = {Argument::Count},
                                    .create = CreateWinDestroyOrnamentTreeGiftTile,
                                    .validate = CheckWinDestroyOrnamentTreeGiftTile}};

}  // namespace

void WinDestroyOrnamentTreeGiftTile::RaiseForceScoreUpdate() {
    for (int index = 0; index < std::ssize(destroyTiles); ++index) {
        ++destroyTiles[index].current;
        RaiseOnStatusChanged(Vec3(0), nullptr, index);
    }
    // The win is judged once all entries have their new count; inside the loop, a goal with two
    // entries would be judged after the first.
    CheckWin();
    FeatureGoal::RaiseForceScoreUpdate();
}

FeatureGoal::Labels WinDestroyOrnamentTreeGiftTile::GetLabels() const {
    return {.thumbnail = "tree_gift_icon",
            .objectiveKey = "WIN_OBJECTIVE_TREE_GIFTS",
            .loseReasonKey = "LOSE_OBJECTIVE_TREE_GIFTS",
            .levelType = "OrnamentTreeGift"};
}
