/*
 * Reads and checks the level's gift box row, then builds a controller that keeps topping up the
 * queue of boxes to spawn. Events from GiftBoxTile keep the number of boxes on the board current,
 * and each burst or new move runs TryAddNewGiftBoxToSpawn, which weighs board and queue against
 * the limits and adds at most one rule to the game logic's list. Boxes copy the throw counts and
 * share spawnRule when they are attached, so the create function must have filled these in by
 * then.
 */
#include "features/objects/gift_box/GiftBoxSpawnController.h"

#include "board/level_text/LayoutValue.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/objects/gift_box/GiftBoxTile.h"

REGISTER_TYPE(GiftBoxSpawnController, Component);

namespace {

constexpr std::string_view noLimiter = "None";

/// A rule's alternatives may be written with or without the brackets of a choice.
std::string GiftBoxAsChoice(const std::string& text) {
    // A bare "1|2" becomes "(1|2)"; a single value, or text that already is a choice, passes
    // unchanged.
    return text.find('|') != std::string::npos && !LayoutValue::IsChoice(text) ? "(" + text + ")" : text;
}

// Case is ignored, so "none" works as well. Argument 3 may be read as a tile kind only when this
// returns true.
bool HasLimiter(const Token& token) { return Strings::ToLower(token.Text(3)) != Strings::ToLower(noLimiter); }

void CreateGiftBoxSpawnController(BoardBuild& /*build*/, const Token& token) {
    const Ref<GiftBoxSpawnController> controller =
        Match3BoardRenderer::SpawnSpecialController<GiftBoxSpawnController>();
    controller->minTilesToSpawn = token.Int(0);
    controller->maxTilesToSpawn = token.Int(1);
    controller->maxGiftBoxesOnBoard = token.Int(2);
    if (HasLimiter(token)) controller->spawnTypeLimiter = token.Enum<TileSpawnType>(3);
    controller->maxNumOfSpawnType = token.Int(4);
    RuleEntries entries;
    // Arguments 0 to 4 are the fixed limits; everything from 5 on is something to throw. The
    // entries of all of them are merged into one rule.
    for (int index = 5; index < token.Count(); ++index) {
        std::ranges::copy(LayoutValue::GetRuleEntries(GiftBoxAsChoice(token.Text(index))), std::back_inserter(entries));
    }
    controller->spawnRule = std::make_shared<TileSpawnRule>(std::move(entries));
}

void ValidateGiftBoxSpawnController(const LevelData& /*level*/, const Token& token) {
    if (token.Int(0) > token.Int(1)) throw LevelFormatError("a box throws at least as many tiles as at most");
    // A kind without a tile type must be refused here, because TryAddNewGiftBoxToSpawn would take
    // an empty spawnTypeLimiter to mean that there is no limiter.
    if (HasLimiter(token) && !TileType(token.Enum<TileSpawnType>(3))) {
        throw LevelFormatError(fmt::format("unknown kind of tile: {}", token.Text(3)));
    }
    for (int index = 5; index < token.Count(); ++index) {
        // Alternatives are checked one by one, so a single value that is not a whole number
        // refuses the level.
        for (const std::string& text : LayoutValue::GetRandomValues(GiftBoxAsChoice(token.Text(index)))) {
            const std::optional<int> number = Strings::ParseInt(text);
            if (!number) throw LevelFormatError(fmt::format("'{}' is no layout value", text));
            LayoutValue{*number}.GetTileSpawnType();
        }
    }
}

std::vector<TileSpawnType> KindsThrown(const Token& token) {
    // The box itself comes first, then the kind of each entry it can throw; a kind named twice is
    // listed twice.
    std::vector<TileSpawnType> kinds{TileSpawnType::GiftBoxTile};
    for (int index = 5; index < token.Count(); ++index) {
        for (const RuleEntry& entry : LayoutValue::GetRuleEntries(GiftBoxAsChoice(token.Text(index)))) {
            kinds.push_back(entry.spawnType);
        }
    }
    return kinds;
}

// Least and most tiles a box throws, most boxes, the limiter's kind (or None) and its most, then what they throw.
const GrammarEntry giftBoxSpawnControllerRow{
    ControllerRow{.name = "GiftBoxSpawnController",
                  .arguments = {Argument::Count, Argument::Count, Argument::Count, Argument::Text, Argument::Count},
                  .repeatedArguments = {Argument::Text},
                  .tiles = {TileSpawnType::GiftBoxTile},
                  .create = CreateGiftBoxSpawnController,
                  .validate = ValidateGiftBoxSpawnController,
                  .tilesNamed = KindsThrown}};

}  // namespace

void GiftBoxSpawnController::Describe(TypeBuilder<GiftBoxSpawnController>& type) {
    type.Field("minTilesToSpawn", &GiftBoxSpawnController::minTilesToSpawn)
        .Field("maxTilesToSpawn", &GiftBoxSpawnController::maxTilesToSpawn)
        .Field("maxGiftBoxesOnBoard", &GiftBoxSpawnController::maxGiftBoxesOnBoard)
        .Field("maxNumOfSpawnType", &GiftBoxSpawnController::maxNumOfSpawnType);
}

void GiftBoxSpawnController::OnWake() {
    // The first of a level serves it; another removes itself.
    if (instance && instance.Get() != this) {
        // isRegistered stays false on this path, which turns OnStart and OnDestroy of the surplus
        // controller into no-ops.
        Object().Destroy();
        return;
    }
    instance = *this;
    isRegistered = true;
    GiftBoxTile::OnGlobalGiftBoxTileInit.Subscribe(this, &GiftBoxSpawnController::HandleOnGlobalGiftBoxTileInit);
    GiftBoxTile::OnGlobalGiftBoxTileDestroy.Subscribe(this, &GiftBoxSpawnController::HandleOnGlobalGiftBoxTileDestroy);
}

void GiftBoxSpawnController::OnStart() {
    if (!isRegistered) return;
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // Without lose conditions there is no move trigger, and top-ups come from bursting boxes.
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Subscribe(this, &GiftBoxSpawnController::HandleOnNewMove);
    }
}

void GiftBoxSpawnController::OnDestroy() {
    if (!isRegistered) return;
    GiftBoxTile::OnGlobalGiftBoxTileInit.Unsubscribe(this, &GiftBoxSpawnController::HandleOnGlobalGiftBoxTileInit);
    GiftBoxTile::OnGlobalGiftBoxTileDestroy.Unsubscribe(this,
                                                        &GiftBoxSpawnController::HandleOnGlobalGiftBoxTileDestroy);
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && logic->loseConditions) {
        logic->loseConditions->OnNewMove.Unsubscribe(this, &GiftBoxSpawnController::HandleOnNewMove);
    }
}

// A box reports itself once it is attached to the board, so those still queued are not in this
// number and have to be added separately.
void GiftBoxSpawnController::HandleOnGlobalGiftBoxTileInit(GiftBoxTile& /*box*/) { ++currentGiftBoxesOnBoard; }

void GiftBoxSpawnController::HandleOnGlobalGiftBoxTileDestroy(GiftBoxTile& /*box*/) {
    // The count must drop before the check, so that the burst box's place is free again: with a
    // limit of 3 and three boxes standing, 2 plus an empty queue leaves room for one.
    --currentGiftBoxesOnBoard;
    TryAddNewGiftBoxToSpawn();
}

void GiftBoxSpawnController::TryAddNewGiftBoxToSpawn() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic) return;
    // Taken before the withdrawal below. The stale number does no harm, because whenever boxes are
    // withdrawn the limiter condition at the end fails as well.
    const int queued = logic->NumInImmediateSpawnList(TileSpawnType::GiftBoxTile);
    if (spawnTypeLimiter) {
        currentNumOfSpawnType = Match3BoardRenderer::Instance()->NumSpawnedTiles(spawnTypeLimiter);
        if (currentNumOfSpawnType >= maxNumOfSpawnType) {
            // A queued rule goes if a box is among its entries, even when it lists other kinds
            // too.
            std::erase_if(logic->immediateSpawnList, [](const std::shared_ptr<TileSpawnRule>& rule) {
                return std::ranges::any_of(rule->ruleEntries, [](const RuleEntry& entry) {
                    return entry.spawnType == TileSpawnType::GiftBoxTile;
                });
            });
        }
    } else {
        currentNumOfSpawnType = 0;
    }
    // With a limit of 3, one box queued and one standing give 2, so one more is queued; the next
    // call then sees 3 and stops. A finished game queues nothing.
    if (queued + currentGiftBoxesOnBoard < maxGiftBoxesOnBoard && !logic->IsGameOver() &&
        currentNumOfSpawnType < maxNumOfSpawnType) {
        AddToImmediateSpawnList();
    }
}

void GiftBoxSpawnController::AddToImmediateSpawnList() {
    // The caller must make sure that the game logic exists, as TryAddNewGiftBoxToSpawn does.
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // This points into the game logic object, so it is valid only as long as that object lives.
    if (!immediateSpawnList) immediateSpawnList = &logic.immediateSpawnList;
    auto rule =
        std::make_shared<TileSpawnRule>(RuleEntries{RuleEntry(TileSpawnType::GiftBoxTile, TileColorType::None)});
    // One execution makes each queued rule stand for a single box.
    rule->numberOfExecutions = 1;
    rule->ownerList = immediateSpawnList;
    immediateSpawnList->push_back(std::move(rule));
}
