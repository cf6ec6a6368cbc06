#include "features/objects/bucket/BucketTile.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/kit/BeltCell.h"
#include "features/kit/BoardArea.h"
#include "features/objects/bucket/CandyTile.h"

REGISTER_TYPE(BucketTile, NormalTile);

namespace {

constexpr int bucketTileCode = 23;
/// The lowest rows hold no bucket that can take candy.
constexpr int firstBucketRow = 2;
/// As the bucket itself has it.
constexpr int bucketWidth = 2;

/// Keeps the cells that buckets will cover free of first tiles, which the bucket would otherwise have to push off
/// the board while the others are still being set up.
void ClearCoveredCells(BoardBuild& build) {
    const BoardArea area(build.renderer.Board());
    for (const LayoutCell& cell : build.cells) {
        if (cell.value.TileCode() != bucketTileCode || cell.position.row < firstBucketRow) continue;
        for (int offset = 1; offset < bucketWidth; ++offset) {
            const BoardCoord covered{cell.position.row, cell.position.col + offset};
            if (!area.Contains(covered)) continue;
            if (const Ref<Match3BoardPiece> piece = build.renderer.Board().Find(covered)) {
                piece->initialTileSpawnRule.ruleEntries.clear();
            }
        }
    }
}

constexpr int bucketCloudTileCode = 25;

/// The cells that a pail or a cloud written at that place may stand on: it and the one to its right.
std::vector<BoardCoord> WideTileCells(const LevelData& level, BoardCoord position) {
    const std::vector<LayoutValue> values = level.PossibleValues(position);
    const bool isWide = std::ranges::any_of(values, [](LayoutValue value) {
        return value.TileCode() == bucketTileCode || value.TileCode() == bucketCloudTileCode;
    });
    if (!isWide) return {};
    return {position, {position.row, position.col + 1}};
}

/// A belt would carry off one half of the pail and not the other, and no two tiles larger than a cell share one.
void ValidateBuckets(const LevelData& level) {
    const auto isBucket = [](LayoutValue value) { return value.TileCode() == bucketTileCode; };
    const auto isBelt = [](LayoutValue value) { return value.PieceKind() == BeltCell::cellKind; };
    // Each cell that a wide tile may stand on, with whether that tile is a pail.
    std::map<BoardCoord, bool> taken;
    for (const BoardCoord position : level.Positions()) {
        const std::vector<LayoutValue> own = level.PossibleValues(position);
        const bool bucket = std::ranges::any_of(own, isBucket);
        for (const BoardCoord cell : WideTileCells(level, position)) {
            const auto [place, isNew] = taken.emplace(cell, bucket);
            if (!isNew && (bucket || place->second)) {
                throw LevelFormatError(fmt::format("the bucket at {} shares a cell with another tile", cell.Label()));
            }
            if (bucket && std::ranges::any_of(level.PossibleValues(cell), isBelt)) {
                throw LevelFormatError(fmt::format("the bucket at {} lies on a belt", position.Label()));
            }
        }
    }
}

const GrammarEntry bucketCode{
    TileCodeRow{.code = bucketTileCode, .kind = TileSpawnType::BucketTile, .isColorless = true, .width = bucketWidth}};
const GrammarEntry bucketStep{BoardStepRow{.rank = 20, .run = ClearCoveredCells, .validate = ValidateBuckets}};
const SoundRow filledSound{BucketTile::OnBucketFilled, PooledSound{.id = "candy_bucket_fill"}};
const SoundRow partialSound{BucketTile::OnCandyDropped, PooledSound{.id = "candy_bucket_partial"}};

constexpr float grownCandyScale = 0.8f;

/// Takes a candy that has come to rest above a bucket. It belongs to the candy, so that a candy already sliding in
/// lands even if the bucket has gone meanwhile.
Routine MoveTileInBucketTask(Ref<CandyTile> candy, Ref<BucketTile> bucket) {
    co_await EndOfFrame{};
    if (!candy || candy->isTileSwitching || candy->bucketDrop) co_return;
    // One that is still growing in after its spawn waits until it has nearly its size.
    while (candy && candy->Object().LocalScale().x < grownCandyScale) co_await NextFrame{};
    if (!candy) co_return;
    candy->bucketDrop = true;
    while (candy && !candy->HasEnteredBoardPieceArea()) co_await Seconds{0.01f};
    if (!candy) co_return;
    if (!bucket || bucket->IsDestroying()) {
        // Its bucket went before it could slide in: it stays in play.
        candy->bucketDrop = false;
        co_return;
    }
    candy->isUserMoveable = false;
    const Vec3 endPoint{candy->LocalPosition().x, bucket->LocalPosition().y, bucket->LocalPosition().z};
    Tween::On(&*candy, BucketTile::TWEEN_DURATION)
        .LocalPosition(endPoint)
        .LocalScale(0)
        .OnComplete(&*candy, [candy, bucket] {
            if (bucket && !bucket->IsDestroying()) bucket->SetHP(bucket->HP() + 1);
            if (candy) candy->StartRoutine(candy->Drop(false));
        });
}

}  // namespace

void BucketTile::Describe(TypeBuilder<BucketTile>& type) {
    type.Field("tileWidth", &BucketTile::tileWidth)
        .Field("maxHP", &BucketTile::maxHP)
        .Field("fillBucketAnimationTrigger", &BucketTile::fillBucketAnimationTrigger)
        .Field("destructionDelay", &BucketTile::destructionDelay);
}

void BucketTile::OnWake() {
    NormalTile::OnWake();
    SetHP(0);
    _animator = Object().GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void BucketTile::OnDestroy() {
    Unsubscribe();
    NormalTile::OnDestroy();
}

void BucketTile::InitOnAttachedToBoard() {
    NormalTile::InitOnAttachedToBoard();
    const Ref<Match3BoardPiece> origin = BoardPiece();
    if (!origin || !coveredCells.empty()) return;
    const BoardCoord position = origin->BoardPosition();
    const BoardArea area = BoardArea::Current();
    if (position.row < firstBucketRow) return;
    BoardData& board = Match3BoardGameLogic::Instance()->Board();
    Vec3 middle{0};
    for (int offset = 0; offset < tileWidth; ++offset) {
        const BoardCoord covered{position.row, position.col + offset};
        if (!area.Contains(covered)) continue;
        const Ref<Match3BoardPiece> cell = board.Find(covered);
        // A hole beside it stays a hole.
        if (!cell || (offset > 0 && (cell->IsEmpty() || cell->IsBorderPiece()))) continue;
        cell->initialTileSpawnRule.ruleEntries.clear();
        if (const Ref<NormalTile> standing = cell->Tile(); standing && standing != this) {
            // Others are still being set up, this one among them: it goes at the end of the frame.
            standing->SetIsDestroying(true);
            standing->DisableTileLogic();
            standing->SetBoardPieceRef(nullptr);
            standing->Object().Destroy();
        }
        cell->SetTile(*this);
        coveredCells.push_back(cell);
        blocks.emplace_back(*cell);
        middle += cell->LocalPosition();
        if (const Ref<Match3BoardPiece> above = board.Find({covered.row - 1, covered.col})) {
            above->OnTileChanged.Subscribe(this, &BucketTile::MoveTileInBucket);
            watchedCells.push_back(above);
        }
    }
    // It stands across the cells that it covers.
    if (!coveredCells.empty()) SetLocalPosition(middle / static_cast<float>(coveredCells.size()));
}

void BucketTile::MoveTileInBucket(Match3BoardPiece& /*sender*/, Ref<NormalTile> targetTile) {
    const Ref<CandyTile> candy = targetTile.As<CandyTile>();
    if (!candy || candy->bucketDrop || currentHP >= maxHP) return;
    candy->StartRoutine(MoveTileInBucketTask(candy, this));
}

void BucketTile::SetHP(int value) {
    if (value > maxHP) return;
    currentHP = value;
    FillBucket();
    if (currentHP != maxHP) {
        OnCandyDropped.Raise(*this);
    } else {
        OnBucketFilled.Raise(*this);
        StartRoutine(StartDestroyAnim());
    }
}

void BucketTile::FillBucket() {
    if (!_animator) return;
    _animator->SetInteger("hp", currentHP);
    _animator->ResetTrigger(fillBucketAnimationTrigger);
    _animator->SetTrigger(fillBucketAnimationTrigger);
}

Routine BucketTile::StartDestroyAnim() {
    co_await Seconds{destructionDelay};
    TileDestroy(false);
}

void BucketTile::TileDestroy(bool /*useEffect*/) {
    OnBucketDestroyed.Raise(*this);
    Unsubscribe();
    blocks.clear();
    // Only the cells that it covers; its own goes with it.
    for (const Ref<Match3BoardPiece>& cell : coveredCells) {
        if (cell && cell != BoardPiece() && cell->Tile() == this) cell->SetTile({});
    }
    NormalTile::TileDestroy(false);
}

void BucketTile::Unsubscribe() {
    for (const Ref<Match3BoardPiece>& cell : watchedCells) {
        if (cell) cell->OnTileChanged.Unsubscribe(this, &BucketTile::MoveTileInBucket);
    }
    watchedCells.clear();
}
