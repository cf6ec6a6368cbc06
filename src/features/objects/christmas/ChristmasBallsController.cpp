/*
 * Feeds glass balls into a running level, up to a cap and by chance. The level text's controller
 * entry sets the cap, the chance and the rules to spawn from. From then on the balls' global
 * events keep a count of those in play, and a new move or a shattered ball makes one roll. If
 * there is room and the roll succeeds, a copy of a spawn rule goes on the board logic's immediate
 * spawn list.
 */
#include "features/objects/christmas/ChristmasBallsController.h"

#include "board/level_text/LayoutValue.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/christmas/ChristmasBallTile.h"

REGISTER_TYPE(ChristmasBallsController, Component);

namespace {

/// A rule's alternatives may be written with or without the brackets of a choice.
std::string ChristmasBallsAsChoice(const std::string& text) {
    // Only a text with a bar and no brackets is wrapped: "12|34" becomes "(12|34)", while "12" and
    // "(12|34)" stay as they are.
    return text.find('|') != std::string::npos && !LayoutValue::IsChoice(text) ? "(" + text + ")" : text;
}

bool LayoutPlacesBalls(const BoardBuild& build) {
    return std::ranges::any_of(build.cells, [](const LayoutCell& cell) {
        const std::optional<RuleEntry> entry = cell.value.GetRuleEntry();
        // A cell whose value gives no rule entry counts as one without a ball.
        return entry && entry->spawnType == TileSpawnType::ChristmasBallTile;
    });
}

void CreateChristmasBallsController(BoardBuild& build, const Token& token) {
    const Ref<ChristmasBallsController> controller =
        Match3BoardRenderer::SpawnSpecialController<ChristmasBallsController>();
    controller->maxNumChristmasBalls = token.Int(0);
    controller->spawnProbability = token.Int(1);
    // The first two arguments are the cap and the chance; all later ones pour their entries into
    // one list, so a single rule comes out however many are written. With none written no rule is
    // added, and AddToImmediateSpawnList then has nothing to queue.
    if (token.Count() > 2) {
        RuleEntries entries;
        for (int index = 2; index < token.Count(); ++index) {
            std::ranges::copy(LayoutValue::GetRuleEntries(ChristmasBallsAsChoice(token.Text(index))),
                              std::back_inserter(entries));
        }
        controller->possibleSpawnRules.push_back(std::make_shared<TileSpawnRule>(std::move(entries)));
    }
    // Levels that start with balls on the board get no more.
    controller->SetEnabled(!LayoutPlacesBalls(build));
}

/// Each alternative of a rule is a layout value whose tile the game knows.
void ValidateChristmasBallsController(const LevelData& /*level*/, const Token& token) {
    // Starts past the two integers and wraps the text just as creation does, so that what is
    // checked here is what will be read there.
    for (int index = 2; index < token.Count(); ++index) {
        for (const std::string& text : LayoutValue::GetRandomValues(ChristmasBallsAsChoice(token.Text(index)))) {
            const std::optional<int> number = Strings::ParseInt(text);
            if (!number) throw LevelFormatError(fmt::format("'{}' is no layout value", text));
            // The result is dropped; the call is made for its check that the number stands for a
            // known tile.
            LayoutValue{*number}.GetTileSpawnType();
        }
    }
}

const GrammarEntry christmasBallsControllerRow{ControllerRow{.name = "ChristmasBallsController",
                                                             .arguments = {Argument::Integer, Argument::Integer},
                                                             .repeatedArguments = {Argument::Text},
                                                             .tiles = {TileSpawnType::ChristmasBallTile},
                                                             .create = CreateChristmasBallsController,
                                                             .validate = ValidateChristmasBallsController}};

}  // namespace

void ChristmasBallsController::Describe(TypeBuilder<ChristmasBallsController>& type) {
    type.Field("maxNumChristmasBalls", &ChristmasBallsController::maxNumChristmasBalls)
        .Field("spawnProbability", &ChristmasBallsController::spawnProbability);
}

void ChristmasBallsController::OnWake() {
    // Subscribed on waking rather than in OnStart, so that balls created between the two are
    // already counted.
    ChristmasBallTile::OnGlobalChristmasBallTileCreated.Subscribe(
        this, &ChristmasBallsController::HandleOnGlobalChristmasBallTileCreated);
    ChristmasBallTile::OnGlobalChristmasBallTileDestroyed.Subscribe(
        this, &ChristmasBallsController::HandleOnGlobalChristmasBallTileDestroyed);
}

void ChristmasBallsController::OnStart() {
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    if (logic.loseConditions)
        logic.loseConditions->OnNewMove.Subscribe(this, &ChristmasBallsController::HandleOnNewMove);
    // A pointer to the logic's own list, not a copy: what is pushed through it lands where the
    // logic keeps its queue.
    immediateSpawnList = &logic.immediateSpawnList;
}

void ChristmasBallsController::OnDestroy() {
    ChristmasBallTile::OnGlobalChristmasBallTileCreated.Unsubscribe(
        this, &ChristmasBallsController::HandleOnGlobalChristmasBallTileCreated);
    ChristmasBallTile::OnGlobalChristmasBallTileDestroyed.Unsubscribe(
        this, &ChristmasBallsController::HandleOnGlobalChristmasBallTileDestroyed);
    // The logic may be gone before this controller when a board is torn down, so it is looked up
    // again and checked. The static ball events above need no such check.
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &ChristmasBallsController::HandleOnNewMove);
    }
}

void ChristmasBallsController::HandleOnGlobalChristmasBallTileCreated(ChristmasBallTile& /*ball*/) {
    ++currentNumChristmasBalls;
}

void ChristmasBallsController::HandleOnGlobalChristmasBallTileDestroyed(ChristmasBallTile& /*ball*/) {
    // Lowered before the roll, so that the ball just lost leaves its place free for a new one.
    --currentNumChristmasBalls;
    HandleOnNewMove();
}

void ChristmasBallsController::HandleOnNewMove() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic) return;
    const int queued = logic->NumInImmediateSpawnList(TileSpawnType::ChristmasBallTile);
    // Drawn even when there is no room, so each call takes one number from the generator whatever
    // the count. With a cap of 3 and a chance of 30, two balls in play and none queued, a roll of
    // 20 queues one; with one already queued, 3 < 3 fails and the roll changes nothing.
    const int roll = Random::Range(0, 100);
    if (queued + currentNumChristmasBalls < maxNumChristmasBalls && roll <= spawnProbability) {
        AddToImmediateSpawnList();
    }
}

void ChristmasBallsController::AddToImmediateSpawnList() {
    if (possibleSpawnRules.empty()) return;
    const std::shared_ptr<TileSpawnRule>& chosen = Random::Pick(possibleSpawnRules);
    // The queue gets its own copy, since the chosen rule stays here to be picked again. Clearing
    // ownerList on the copy leaves the original untouched.
    auto rule = std::make_shared<TileSpawnRule>(*chosen);
    rule->ownerList = nullptr;
    immediateSpawnList->push_back(std::move(rule));
}
