/*
 * Keeps the numbers of girl and boy trolls level and unites a couple that the player swaps. Trolls
 * report to it through static events: on init it may choose a gender, once the gender is settled
 * it counts the troll, and on destruction it takes the troll off the count. Those two counts
 * decide the colour of the next spawn. A swap of two trolls of different gender ends in
 * PairTrolls, which removes both, spends the move and sends a rolling couple to the edge of the
 * board.
 */
#include "features/creatures/trollpairs/TrollPairsController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/level_text/LevelGrammar.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/tween/Tween.h"
#include "features/creatures/trollpairs/TrollPairsTile.h"
#include "features/creatures/trollpairs/TrollsDestroyEffect.h"
#include "features/kit/PusherTileEvents.h"

REGISTER_TYPE(TrollPairsController, GenericTileSpawnController);

namespace {

constexpr float secondsPerCell = 0.17f;

void CreateTrollPairsController(BoardBuild& /*build*/, const Token& token) {
    const auto controller = Match3BoardRenderer::SpawnSpecialController<TrollPairsController>();
    // Red is only the starting value; AddToImmediateSpawnList sets the entry anew before each
    // spawn.
    controller->ruleEntry = {TileSpawnType::TrollPairsTile, TileColorType::Red};
    controller->ReadRule(token, 0);
    controller->effectDestroy = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("TrollCouple");
    controller->effectInLove = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("TrollCoupleHearts");
}

const GrammarEntry trollPairsControllerRow{ControllerRow{.name = "TrollPairsController",
                                                         .arguments = GenericTileSpawnController::ruleArguments,
                                                         .tiles = {TileSpawnType::TrollPairsTile},
                                                         .create = CreateTrollPairsController}};

// Anything but Male passes as female, RandomGender too, so the counts are right only for trolls
// whose gender is settled. The tile settles it before it raises OnGenderHeartAssigned.
bool IsFemale(const TrollPairsTile& tile) { return tile.gender != TrollPairsTile::HeartGender::Male; }

}  // namespace

void TrollPairsController::Describe(TypeBuilder<TrollPairsController>& type) {
    type.Field("effectDestroy", &TrollPairsController::effectDestroy)
        .Field("effectInLove", &TrollPairsController::effectInLove);
}

// Awake before the layout's first tiles, so that the counts take in the trolls the level begins with.
void TrollPairsController::OnWake() {
    GenericTileSpawnController::OnWake();
    TrollPairsTile::OnInitHeartTile.Subscribe(this, &TrollPairsController::OnInitHeartTile);
    TrollPairsTile::OnGenderHeartAssigned.Subscribe(this, &TrollPairsController::OnGenderHeartAssigned);
    TrollPairsTile::OnDestroyHeartTile.Subscribe(this, &TrollPairsController::OnDestroyHeartTile);
}

void TrollPairsController::OnStart() {
    GenericTileSpawnController::OnStart();
    Match3BoardGameLogic::OnUserTilesSwitchBad.Subscribe(this, &TrollPairsController::OnUserTilesSwitchBad);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &TrollPairsController::OnStableBoard);
    PusherTileEvents::OnPusherTileHit.Subscribe(this, &TrollPairsController::OnPusherTileHit);
}

// The events are static and outlive this controller, so each subscription made in OnWake and
// OnStart is undone here. One left behind would call into a destroyed object.
void TrollPairsController::OnDestroy() {
    TrollPairsTile::OnInitHeartTile.Unsubscribe(this, &TrollPairsController::OnInitHeartTile);
    TrollPairsTile::OnGenderHeartAssigned.Unsubscribe(this, &TrollPairsController::OnGenderHeartAssigned);
    TrollPairsTile::OnDestroyHeartTile.Unsubscribe(this, &TrollPairsController::OnDestroyHeartTile);
    Match3BoardGameLogic::OnUserTilesSwitchBad.Unsubscribe(this, &TrollPairsController::OnUserTilesSwitchBad);
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &TrollPairsController::OnStableBoard);
    PusherTileEvents::OnPusherTileHit.Unsubscribe(this, &TrollPairsController::OnPusherTileHit);
    GenericTileSpawnController::OnDestroy();
}

void TrollPairsController::OnInitHeartTile(TrollPairsTile& tile) {
    allTrolls.insert(Ref<TrollPairsTile>(tile));
    // A gender already set stays as it is. Otherwise the one in short supply is taken: with 3 boys
    // and 2 girls the troll becomes a girl. On equal counts it stays RandomGender and the tile
    // settles it. A red or blue tile overrides the choice made here right after this event.
    if (tile.gender != TrollPairsTile::HeartGender::RandomGender) return;
    if (maleHearts > femaleHearts) tile.gender = TrollPairsTile::HeartGender::Female;
    if (maleHearts < femaleHearts) tile.gender = TrollPairsTile::HeartGender::Male;
}

void TrollPairsController::OnGenderHeartAssigned(TrollPairsTile& tile) {
    // Counted here and not in OnInitHeartTile, because the tile's colour or its renderer can still
    // change the gender after that event.
    ++(IsFemale(tile) ? femaleHearts : maleHearts);
}

void TrollPairsController::OnDestroyHeartTile(TrollPairsTile& tile) {
    allTrolls.erase(Ref<TrollPairsTile>(tile));
    // Mirrors the increment in OnGenderHeartAssigned, so a troll's gender must not change between
    // the two events, or both counts drift.
    --(IsFemale(tile) ? femaleHearts : maleHearts);
}

void TrollPairsController::AddToImmediateSpawnList() {
    // Red tiles become girls and blue ones boys. With 2 girls and 3 boys a red one is spawned;
    // with 3 of each the next line tosses a coin.
    TileColorType spawnColor = femaleHearts < maleHearts ? TileColorType::Red : TileColorType::Blue;
    if (femaleHearts == maleHearts) spawnColor = Random::Range(0, 2) == 0 ? TileColorType::Blue : TileColorType::Red;
    ruleEntry = {TileSpawnType::TrollPairsTile, spawnColor};
    Match3BoardGameLogic::Instance()->AddToImmediateSpawnList(ruleEntry, numOfExecutions);
}

void TrollPairsController::OnUserTilesSwitchBad(NormalTile& src, NormalTile& dst) {
    auto* first = dynamic_cast<TrollPairsTile*>(&src);
    auto* second = dynamic_cast<TrollPairsTile*>(&dst);
    // The casts give null for any other tile, so a troll swapped with a gem, or with a troll of
    // its own gender, does nothing here.
    if (first && second && first->gender != second->gender) PairTrolls(*first, *second);
}

void TrollPairsController::OnStableBoard() {
    for (const Ref<TrollPairsTile>& tile : allTrolls) {
        // Undoes the lock that OnPusherTileHit puts on the trolls. A reference in the set can be
        // empty, hence the check.
        if (tile && !tile->IsUserMoveable()) tile->isUserMoveable = true;
    }
}

void TrollPairsController::OnPusherTileHit(PusherTile& /*pusher*/) {
    for (const Ref<TrollPairsTile>& tile : allTrolls) {
        if (tile && tile->IsUserMoveable()) tile->isUserMoveable = false;
    }
}

void TrollPairsController::PairTrolls(TrollPairsTile& src, TrollPairsTile& dst) {
    if (!src.BoardPiece() || !dst.BoardPiece()) return;
    Sound::Post("sfx_qzv_trollpairs_match");
    // Cells and positions are read before the tiles are destroyed, as the effect below needs them
    // when the trolls have left the board.
    const BoardCoord from = src.BoardPiece()->BoardPosition();
    const BoardCoord to = dst.BoardPiece()->BoardPosition();
    const Vec3 srcPosition = src.WorldPosition();
    const Vec3 dstPosition = dst.WorldPosition();
    src.isDestructible = dst.isDestructible = true;
    src.Destroy();
    dst.Destroy();
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    // The move is spent before the checks on the effect, so a pair that gets no rolling couple
    // still costs one.
    logic.loseConditions->NewMove();

    // The couple rolls to the board's own last row or column, whatever its size.
    const BoardData& board = logic.Board();
    const int lastRow = board.NumRows() - 1;
    const int lastColumn = board.NumColumns() - 1;
    BoardCoord edge;
    TrollRollDirection direction = TrollRollDirection::none;
    if (from.row == to.row) {
        // The couple rolls from dst towards src and on to the edge. With src in column 2 and dst
        // in column 3 of a row it goes left, to column 0.
        const bool towardsLeft = to.col > from.col;
        edge = {from.row, towardsLeft ? 0 : lastColumn};
        direction = towardsLeft ? TrollRollDirection::left : TrollRollDirection::right;
    } else {
        const bool towardsTop = from.row < to.row;
        edge = {towardsTop ? 0 : lastRow, from.col};
        direction = towardsTop ? TrollRollDirection::up : TrollRollDirection::down;
    }
    // Without a real cell at the edge or without the prefab, the trolls are gone and only the
    // animation is left out.
    if (!board.Contains(edge) || board.At(edge).IsEmpty() || !effectDestroy) return;
    const int cells = from.row == to.row ? std::abs(from.col - edge.col) : std::abs(from.row - edge.row);
    // The extra cell keeps the time above zero for a couple that starts at the edge. From column 2
    // to column 0 it takes 0.17 * 3 = 0.51 seconds.
    const float seconds = secondsPerCell * static_cast<float>(cells + 1);

    const Ref<SceneObject> couple = Instantiate(effectDestroy);
    if (const Ref<TrollsDestroyEffect> roll = couple->GetComponent<TrollsDestroyEffect>()) {
        switch (direction) {
            case TrollRollDirection::up: roll->MoveUp(); break;
            case TrollRollDirection::down: roll->MoveDown(); break;
            case TrollRollDirection::left: roll->MoveLeft(); break;
            // Only right comes here, since both branches above set a direction.
            default: roll->MoveRight(); break;
        }
    }
    const bool sameColumn = from.col == to.col;
    // The couple starts halfway between the two trolls, along the line they were swapped on.
    couple->SetPosition(sameColumn ? Vec3(dstPosition.x, (srcPosition.y + dstPosition.y) / 2, dstPosition.z)
                                   : Vec3((srcPosition.x + dstPosition.x) / 2, dstPosition.y, dstPosition.z));
    const Vec3 edgePosition = board.At(edge).WorldPosition();
    const Ref<SceneObject> hearts = effectInLove;
    // The callbacks run after this method has returned, so they hold copies and don't touch the
    // controller. On arrival the hearts appear while the couple shrinks; the couple is destroyed
    // once it has shrunk.
    Tween::On(couple, seconds).Position(edgePosition).OnComplete([couple, hearts, edgePosition] {
        Tween::On(couple, 0.4f).LocalScale(Vec3(0)).OnComplete([couple] {
            Sound::Post("sfx_qzv_trollpairs_heart");
            couple->Destroy();
        });
        if (hearts) Instantiate(hearts, Placement{.position = edgePosition})->DestroyAfter(4);
    });
}
