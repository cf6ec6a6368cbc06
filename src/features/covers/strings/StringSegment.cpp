#include "features/covers/strings/StringSegment.h"

#include <fmt/format.h>

#include "board/grid/LayeredBoardPiece.h"
#include "board/grid/Match3BoardPiece.h"
#include "board/turn/Holds.h"
#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"
#include "features/covers/strings/TileStringGift.h"
#include "features/covers/strings/WinDestroyTilesString.h"

REGISTER_TYPE(FollowTheString::StringSegment, Component);

namespace FollowTheString {

std::string ResourceInfo::GetResourcePath() const {
    return fmt::format("StringSegment{}", static_cast<int>(resourceIndex));
}

void StringSegment::Describe(TypeBuilder<StringSegment>& type) {
    type.Field("start", &StringSegment::start)
        .Field("end", &StringSegment::end)
        .Field("giftModelIndex", &StringSegment::giftModelIndex);
}

void StringSegment::OnWake() {
    owner = GetComponent<Match3BoardPiece>();
    // A layered cell without layers left raises no last-layer event, so only one with layers holds the gift back.
    const Ref<LayeredBoardPiece> layered = owner.As<LayeredBoardPiece>();
    hasFrost = layered && layered->NumLayers() > 0;
}

void StringSegment::OnStart() {
    FindNeighboringSegments();
    if (start == Direction::None) {
        if (const Ref<WinDestroyTilesString> goal = WinDestroyTilesString::Instance()) {
            goal->RegisterFirstStartSegment(*this);
        } else {
            Log::Info("[StringSegment] a string without its goal hides no gift");
        }
    }
    if (!modelGameObject) LoadVisualResource();
}

void StringSegment::OnDestroy() { StopListening(); }

int StringSegment::GetLinkFromDirection(Direction direction) {
    switch (direction) {
        case Direction::Top: return static_cast<int>(LinkType::Top);
        case Direction::Right: return static_cast<int>(LinkType::Right);
        case Direction::Bottom: return static_cast<int>(LinkType::Bottom);
        case Direction::Left: return static_cast<int>(LinkType::Left);
        default: return -1;
    }
}

Ref<StringSegment> StringSegment::SegmentAt(Direction side) const {
    const int link = GetLinkFromDirection(side);
    if (link < 0 || !owner) return nullptr;
    const Ref<Match3BoardPiece>& cell = owner->GetLink(static_cast<LinkType>(link));
    return cell ? cell->GetComponent<StringSegment>() : nullptr;
}

void StringSegment::FindNeighboringSegments() {
    previous = SegmentAt(start);
    next = SegmentAt(end);
}

void StringSegment::LoadVisualResource() {
    const Ref<WinDestroyTilesString> goal = WinDestroyTilesString::Instance();
    const ResourceInfo* info = goal ? goal->FindResource(fmt::format("{}{}", EnumName(start), EnumName(end))) : nullptr;
    if (!info) {
        Log::Warning("[StringSegment] no model for a segment from {} to {}", EnumName(start), EnumName(end));
        return;
    }
    modelGameObject = Instantiate(info->GetResourcePath(), Object());
    modelTransform = modelGameObject;
    // The model's own turn (the flipped knot is turned over) comes first, then its turn about the forward axis.
    modelGameObject->SetLocalRotation(modelGameObject->LocalRotation() * FromEuler(Vec3{0, 0, info->rotation}));
}

void StringSegment::SetHasGift(bool value) {
    if (hasGift == value) return;
    hasGift = value;
    if (hasGift) ListenToCell();
}

void StringSegment::ListenToCell() {
    if (isListening || !owner) return;
    isListening = true;
    owner->OnTileChanged.Subscribe(this, &StringSegment::OnTileChanged);
    owner->OnTileDestroyed.Subscribe(this, &StringSegment::OnTileDestroyed);
    if (owner.As<LayeredBoardPiece>())
        LayeredBoardPiece::OnAllLayersDestroyed.Subscribe(this, &StringSegment::OnAllLayersDestroyed);
}

void StringSegment::StopListening() {
    if (!isListening) return;
    isListening = false;
    if (owner) {
        owner->OnTileChanged.UnsubscribeAll(this);
        owner->OnTileDestroyed.UnsubscribeAll(this);
    }
    LayeredBoardPiece::OnAllLayersDestroyed.UnsubscribeAll(this);
}

bool StringSegment::IsBlocker(const AbstractTile& tile) { return !tile.HasTag(TilesInteractionTag::NotSpecial); }

void StringSegment::OnTileChanged(Match3BoardPiece& /*cell*/, Ref<NormalTile> tile) {
    if (tile && IsBlocker(*tile)) hasBlocker = true;
}

void StringSegment::OnTileDestroyed(Match3BoardPiece& cell, NormalTile& tile) {
    // A tile that has already left the cell (a heart on its way to the goal) leaves another in its place.
    if (cell.Tile().Get() != &tile) return;
    hasBlocker = false;
    if (hasGift && !hasFrost) StartRoutine(AwardAfterDestroy(Ref(&tile)));
}

// The cell hears of a destroyed tile before the tile has made the special tile of its run, which it only makes while
// it still stands on its cell: the gift waits for the end of the frame, and a special tile made here holds it back.
Routine StringSegment::AwardAfterDestroy(Ref<NormalTile> destroyed) {
    const BoardHold hold;
    co_await EndOfFrame{};
    if (destroyed && destroyed->willBeTransformedIntoTriggerTile) {
        hasBlocker = true;
        co_return;
    }
    const Ref<NormalTile> standing = owner ? owner->Tile() : nullptr;
    // Whatever has come onto the cell meanwhile keeps it: the gift waits for that tile to go in turn.
    if (standing && standing != destroyed) {
        hasBlocker = IsBlocker(*standing);
        co_return;
    }
    TryToAwardGift();
}

void StringSegment::OnAllLayersDestroyed(LayeredBoardPiece& cell) {
    if (&cell != owner.Get()) return;
    hasFrost = false;
    // A sweep takes the last layer of a cell it passed a moment ago, and a tile may have fallen in since: the gift
    // waits for that tile to go, rather than take its place.
    if (const Ref<NormalTile> standing = owner->Tile(); standing && !standing->IsDestroying()) {
        hasBlocker = IsBlocker(*standing);
        return;
    }
    TryToAwardGift();
}

void StringSegment::TryToAwardGift() {
    if (!hasGift || hasBlocker || hasFrost) return;
    hasGift = false;
    StopListening();
    SpawnStringGiftTile();
}

void StringSegment::SpawnStringGiftTile() {
    const Ref<Match3BoardRenderer> renderer = owner ? owner->BoardRenderer() : nullptr;
    if (!renderer) return;
    owner->SetBlockCount(owner->BlockCount() + 1);
    gift = renderer->SpawnSpecificTileAt<TileStringGift>(owner->BoardPosition());
    if (gift) gift->modelMaterialIndex = giftModelIndex;
    owner->SetBlockCount(owner->BlockCount() - 1);
}

}  // namespace FollowTheString
