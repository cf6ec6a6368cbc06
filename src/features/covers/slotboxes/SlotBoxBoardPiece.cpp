/*
 * Runs one cell of a slot box set through its cycle: it shows a colour, takes a fitting tile that
 * has come to rest, shuts, and waits for the rest of its set. Tile changes, reshuffles and
 * recolourings lead to TryMatchTile, which blocks the cell and starts Close through ChangeColor.
 * Each box that has shut then asks its start box whether the whole set is shut; if so, the start
 * box sends off the icons and has every box of the set run Spin to a new colour. A slotColour of
 * None means shut, while canMatch and isChangingColour keep a second match from starting during
 * these routines.
 */
#include "features/covers/slotboxes/SlotBoxBoardPiece.h"

#include "board/goals/FlyToObjectiveBehavior.h"
#include "board/grid/BoardData.h"
#include "board/moves/BoardShuffleController.h"
#include "board/spawning/TileSpawnRule.h"
#include "board/special_tiles/ColorBombTile.h"
#include "board/turn/Holds.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_TYPE(SlotBoxBoardPiece, Match3BoardPiece);

namespace {

constexpr float shrunkScale = 0.8f;

const SoundRow slotBoxOpeningSound{SlotBoxBoardPiece::OnGlobalSlotBoxOpening,
                                   PooledSound{.id = "slot_box_opening_sfx"}};
const SoundRow closingSound{SlotBoxBoardPiece::OnGlobalSlotBoxClosing, PooledSound{.id = "slot_box_closing_sfx"}};
const SoundRow changingSound{SlotBoxBoardPiece::OnGlobalSlotBoxChangingColour,
                             PooledSound{.id = "slot_box_changing_colour_sfx"}};
const SoundRow matchingSound{SlotBoxBoardPiece::OnGlobalSlotBoxMatchingColour,
                             PooledSound{.id = "slot_box_matching_colour_sfx"}};

// Does not tell whether the box is open: a shut box has the colour None, which a colour bomb or a
// tile without a colour passes, so TryMatchTile also asks canMatch.
bool TakesColour(const NormalTile& tile, TileColorType colour) {
    return tile.TileColor() == colour || dynamic_cast<const ColorBombTile*>(&tile);
}

}  // namespace

void SlotBoxBoardPiece::Describe(TypeBuilder<SlotBoxBoardPiece>& type) {
    type.Field("slotCover", &SlotBoxBoardPiece::slotCover)
        .Field("slotBg", &SlotBoxBoardPiece::slotBg)
        .Field("isStartOfSlots", &SlotBoxBoardPiece::isStartOfSlots)
        .Field("needsSeparating", &SlotBoxBoardPiece::needsSeparating)
        .Field("colors", &SlotBoxBoardPiece::colors)
        .Field("glowObject", &SlotBoxBoardPiece::glowObject)
        .Field("webObject", &SlotBoxBoardPiece::webObject)
        .Field("startColour", &SlotBoxBoardPiece::startColour)
        .Field("objectiveLabelPosition", &SlotBoxBoardPiece::objectiveLabelPosition);
}

void SlotBoxBoardPiece::OnWake() {
    Match3BoardPiece::OnWake();
    if (slotBg) slotBg->Object().SetLocalPosition({0, 0, 1.5f});
    for (const Ref<SceneObject>& marker : colors) {
        if (marker) marker->SetLocalPosition({0, 0.0005f, 1.5f});
    }
}

// Each subscription made here is undone in OnDestroy, and a new one needs its counterpart there.
// OnFreeFall belongs to the logic instance, so it is joined and left only while there is one.
void SlotBoxBoardPiece::InitComponent(Match3BoardRenderer& renderer) {
    Match3BoardPiece::InitComponent(renderer);
    objectiveIconPrefab = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(slotBoxObjectiveIconPrefabPath);
    tilesModified.clear();
    if (webObject) webObject->SetLocalPosition({0, 0, -1.5f});
    CheckForSeparatingNeed();
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.Subscribe(this, &SlotBoxBoardPiece::HandleOnFreeFall);
    }
    BoardShuffleController::OnBoardShuffleFinished.Subscribe(this, &SlotBoxBoardPiece::HandleOnBoardShuffleFinished);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &SlotBoxBoardPiece::HandleOnStartGame);
    isListeningToStart = true;
    OnTileChanged.Subscribe(this, &SlotBoxBoardPiece::HandleOnTileChanged);
    NormalTile::OnTileChangedColor.Subscribe(this, &SlotBoxBoardPiece::HandleOnTileChangedColor);
    NormalTile::OnStartTileImpactBounce.Subscribe(this, &SlotBoxBoardPiece::HandleOnTileBounce);
}

void SlotBoxBoardPiece::OnDestroy() {
    OnTileChanged.UnsubscribeAll(this);
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    BoardShuffleController::OnBoardShuffleFinished.UnsubscribeAll(this);
    NormalTile::OnTileChangedColor.UnsubscribeAll(this);
    NormalTile::OnStartTileImpactBounce.UnsubscribeAll(this);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        logic->OnFreeFall.OnEventRaised.UnsubscribeAll(this);
    }
    Match3BoardPiece::OnDestroy();
}

// The scale is set but the shift is added: a second call would leave the width at 0.8 yet move the
// model by 0.08 in all. SeparateSets therefore skips a box whose flag is already up.
void SlotBoxBoardPiece::CheckForSeparatingNeed() {
    if (!needsSeparating) return;
    const Ref<SceneObject> model = Object().FindChild("Model");
    if (!model) return;
    const Vec3 scale = model->LocalScale();
    model->SetLocalScale({0.8f, scale.y, scale.z});
    Vec3 position = model->LocalPosition();
    position.x += isStartOfSlots ? 0.04f : -0.04f;
    model->SetLocalPosition(position);
}

Ref<SlotBoxBoardPiece> SlotBoxBoardPiece::SlotBoxAt(const Ref<Match3BoardPiece>& cell) {
    return cell ? cell.As<SlotBoxBoardPiece>() : nullptr;
}

// Stops at the first cell that is no slot box or that starts another set, so the list runs from
// left to right and its back is the far end of the set. With starts in columns 2 and 5 and plain
// boxes in 3 and 4, the box in column 2 lists 3 and 4.
void SlotBoxBoardPiece::FindConnectedPieces() {
    connectedSlotBoxes.clear();
    for (Ref<SlotBoxBoardPiece> box = SlotBoxAt(Right()); box && !box->isStartOfSlots; box = SlotBoxAt(box->Right())) {
        connectedSlotBoxes.push_back(box);
    }
}

void SlotBoxBoardPiece::FindStartPiece() {
    Ref<SlotBoxBoardPiece> box = SlotBoxAt(Left());
    while (box && !box->isStartOfSlots) box = SlotBoxAt(box->Left());
    if (box) startSlotBox = box;
}

// The walk to the left is made until it has once found a start box, which is then kept. It gives
// null if a gap comes first, so callers test the result.
Ref<SlotBoxBoardPiece> SlotBoxBoardPiece::SetStart() {
    if (isStartOfSlots) return Ref(this);
    if (!startSlotBox) FindStartPiece();
    return startSlotBox;
}

// The loop leaves out index 0, so the index of None turns off every marker it reaches.
void SlotBoxBoardPiece::SetActiveBGColour(int index) {
    for (int colour = 1; colour < std::ssize(colors); ++colour) {
        if (colors[colour]) colors[colour]->SetActive(colour == index);
    }
}

bool SlotBoxBoardPiece::IsShrinking(const NormalTile& tile) const {
    return std::ranges::find(tilesModified, Ref(&const_cast<NormalTile&>(tile))) != tilesModified.end();
}

void SlotBoxBoardPiece::ChangeTileStats(NormalTile& tile, bool onSlot) {
    if (!tile.tileModelTransform) return;
    const Ref<NormalTile> ref(&tile);
    if (onSlot) {
        // Scales from the tile's default size, not its present one, so shrinking a small tile
        // again leaves it at 0.8 instead of 0.64.
        tile.tileModelTransform->SetLocalScale(tile.defaultModelLocalScale * shrunkScale);
        if (!IsShrinking(tile)) tilesModified.push_back(ref);
        return;
    }
    if (SlotBoxAt(tile.BoardPiece())) return;  // a tile that rests in a box stays small
    tile.tileModelTransform->SetLocalScale(tile.defaultModelLocalScale);
    std::erase(tilesModified, ref);
}

void SlotBoxBoardPiece::ShowOpen(bool open) {
    if (slotCover) slotCover->Object().SetActive(!open);
    if (slotBg) slotBg->Object().SetActive(open);
    if (webObject) webObject->SetActive(open);
}

// Runs again for each tile change before the game starts. Beside a coloured tile the box takes its
// fixed startColour, or, if that is Count, a random colour other than the tile's, so that it does
// not open already matched. With no tile, or one without a colour, any random colour will do and
// startColour is not used.
void SlotBoxBoardPiece::ChooseFirstColour(const Ref<NormalTile>& tile) {
    ShowOpen(true);
    TileColorType colour = TileSpawnRule::GetRandomTileColor();
    if (tile && tile->TileColor() != TileColorType::None) {
        colour = startColour != GenericColorType::Count
                     ? RuleEntry::genericColors.at(static_cast<size_t>(startColour))
                     : TileSpawnRule::GetRandomTileColorDifferentFrom(tile->TileColor());
    }
    slotColour = colour;
    SetActiveBGColour(static_cast<int>(colour));
    if (tile) ChangeTileStats(*tile, true);
}

void SlotBoxBoardPiece::HandleOnTileChanged(Match3BoardPiece& /*cell*/, Ref<NormalTile> tile) {
    if (BoardShuffleController::IsReshuffling()) return;
    if (!gameStarted) ChooseFirstColour(tile);
    if (!tile) return;
    if (!TakesColour(*tile, slotColour)) {
        if (tile->HasReachedBoardPieceArea()) ChangeTileStats(*tile, true);
        return;
    }
    // A running WaitForTileAndMatch keeps a lock on the cell, so the count of zero stops a second
    // wait from starting beside it.
    if (LockCount() == 0) StartRoutine(WaitForTileAndMatch(tile));
}

Routine SlotBoxBoardPiece::WaitForTileAndMatch(Ref<NormalTile> tile) {
    const CellLock lock(*this);  // nothing falls out of the box meanwhile
    while (tile && tile->IsMoving()) co_await NextFrame{};
    if (tile) TryMatchTile(*tile);
}

void SlotBoxBoardPiece::HandleOnStartGame() {
    // The board's first tiles may have been recoloured since the box chose: it never opens on the colour it holds.
    if (const Ref<NormalTile> held = Tile();
        held && held->TileColor() == slotColour && startColour == GenericColorType::Count) {
        // Comes before canMatch is raised, so the box cannot shut on the tile it was dealt.
        ChooseFirstColour(held);
    }
    canMatch = true;
    gameStarted = true;
    Match3BoardGameLogic::OnStartGame.UnsubscribeAll(this);
    isListeningToStart = false;
}

void SlotBoxBoardPiece::TryMatchTile(NormalTile& tile) {
    // A reshuffle moves the tiles it has taken up; the box looks at its tile again once the reshuffle is over.
    if (isChangingColour || BoardShuffleController::IsReshuffling()) return;
    // Done before the tests below, since a tile that does not fit rests in the box too and must be
    // small.
    ChangeTileStats(tile, true);
    if (!TakesColour(tile, slotColour) || tile.isTileSwitching || !canMatch) return;
    // Shut, the box takes no tile until its next spin ends; the flag, unlike a count, may stay up between turns.
    SetIsBlocked(true);
    tile.SetGravityUpdateEnabled(false);
    // canMatch is still true here, and that is what leads ChangeColor to the animated Close.
    ChangeColor(TileColorType::None);
}

// Takes one of three ways. A colour starts a spin; None on a box that can match runs Close, which
// removes the held tile; None on a box that cannot match shuts it at once and leaves its tile
// alone.
void SlotBoxBoardPiece::ChangeColor(TileColorType colour) {
    if (colour != TileColorType::None) {
        isChangingColour = true;
        StartRoutine(Spin(colour));
        return;
    }
    if (canMatch) {
        isChangingColour = true;
        // Lowered before the first wait in Close, so that no other event can start a second
        // closing meanwhile.
        canMatch = false;
        if (const Ref<NormalTile> held = Tile()) held->SetIsDestroying(true);
        StartRoutine(Close());
        return;
    }
    slotColour = TileColorType::None;
    ShowOpen(false);
    SetIsBlocked(true);
    isChangingColour = false;
    if (const Ref<SlotBoxBoardPiece> start = SetStart()) start->TryResetColors();
}

// The box counts as shut for AllMatched only after 0.2 + 0.7 + 0.1 = 1.0 seconds, when slotColour
// becomes None.
Routine SlotBoxBoardPiece::Close() {
    co_await Seconds{0.2f};
    OnGlobalSlotBoxMatchingColour.Raise(*this);
    if (glowObject) glowObject->SetActive(true);
    co_await Seconds{0.7f};
    if (glowObject) glowObject->SetActive(false);
    if (slotCover) {
        slotCover->Object().SetLocalScale({1, 0, 1});
        slotCover->Object().SetActive(true);
        Tween::On(Ref(&slotCover->Object()), 0.1f).LocalScale(Vec3{1});
    }
    // As long as the cover takes to grow to full height, so the background is hidden only once it
    // is covered.
    co_await Seconds{0.1f};

    slotColour = TileColorType::None;
    if (slotBg) slotBg->Object().SetActive(false);
    if (webObject) webObject->SetActive(false);
    OnGlobalSlotBoxClosing.Raise(*this);
    // The tile leaves play without the destroy of a match: it scores nothing and counts for no tile goal.
    if (const Ref<NormalTile> held = Tile()) {
        held->LeaveCell();
        held->Object().Destroy();
    }
    SetIsBlocked(true);  // an empty cell is unblocked as its tile leaves
    // Must come before TryResetColors: if this box completes the set, that call starts its spin
    // and raises the flag again, and clearing it afterwards would report a spinning box as idle.
    isChangingColour = false;
    tilesModified.clear();
    if (const Ref<SlotBoxBoardPiece> start = SetStart()) start->TryResetColors();
}

// Needs connectedSlotBoxes to be filled first, as TryResetColors does. A start box that stands
// alone has an empty list and is complete as soon as it is shut itself.
bool SlotBoxBoardPiece::AllMatched() const {
    if (slotColour != TileColorType::None) return false;
    return std::ranges::all_of(connectedSlotBoxes, [](const Ref<SlotBoxBoardPiece>& box) {
        return box && box->slotColour == TileColorType::None;
    });
}

void SlotBoxBoardPiece::TryResetColors() {
    if (connectedSlotBoxes.empty()) FindConnectedPieces();
    if (!AllMatched()) return;
    CreateObjectiveBoxSetAndStartFlyAnim();
    ChangeColor(TileSpawnRule::GetRandomTileColor());
    // Each box draws its own colour, so a set may show a mixture or repeats.
    for (const Ref<SlotBoxBoardPiece>& box : connectedSlotBoxes) box->ChangeColor(TileSpawnRule::GetRandomTileColor());
}

Routine SlotBoxBoardPiece::Spin(TileColorType colour) {
    co_await Seconds{0.2f};
    co_await Seconds{0.2f};
    OnGlobalSlotBoxOpening.Raise(*this);
    ShowOpen(true);
    float delay = 0.02f;
    // The delay grows before each wait: 0.03, 0.045, 0.068, 0.101, 0.152, 0.228 and 0.342 seconds,
    // where the loop ends. That makes seven random colours in about 0.97 seconds, slowing down
    // towards the final one.
    do {
        OnGlobalSlotBoxChangingColour.Raise(*this);
        SetActiveBGColour(static_cast<int>(TileSpawnRule::GetRandomTileColor()));
        delay *= 1.5f;
        co_await Seconds{delay};
    } while (delay < 0.3f);
    // No wait stands between here and the end, so other routines find the box either still shut or
    // open with its new colour.
    SetIsBlocked(false);
    OnGlobalSlotBoxChangingColour.Raise(*this);
    SetActiveBGColour(static_cast<int>(colour));
    canMatch = true;
    slotColour = colour;
    isChangingColour = false;
}

void SlotBoxBoardPiece::CreateObjectiveBoxSetAndStartFlyAnim() {
    const Ref<SlotBoxBoardPiece> last = connectedSlotBoxes.empty() ? Ref(this) : connectedSlotBoxes.back();
    // The middle of the set: with the start box at x = 2 and the last one at x = 4, the flight
    // sets out from x = 3.
    const Vec3 start = LocalPosition() + (last->LocalPosition() - LocalPosition()) * 0.5f;
    const Ref<SlotBoxBoardPiece> self(this);
    const Ref<FlyToObjectiveBehavior> flight = FlyToObjectiveBehavior::CreateNewInstance(
        "SlotBoxFlyToObjective", Object().Parent(), start, objectiveLabelPosition,
        [self] {
            if (self) OnResetColors.Raise(*self);
        },
        true);
    flight->delayBeforeStart = 0.35f;
    if (!Match3BoardGameLogic::Instance()) return;
    if (objectiveIconPrefab) {
        const auto addIcon = [&](const SlotBoxBoardPiece& box) {
            const Ref<SceneObject> icon = Instantiate(objectiveIconPrefab, Placement{.position = box.WorldPosition()});
            icon->SetParent(Ref(&flight->Object()));
        };
        addIcon(*this);
        for (const Ref<SlotBoxBoardPiece>& box : connectedSlotBoxes) addIcon(*box);
    }
    flight->Object().SetLocalPosition(flight->Object().LocalPosition() + Vec3{0, 0, -2});
    flight->StartFlyToObjective();
    StartRoutine(HoldWhileFlying(flight));
}

// The set counts only when it arrives: until then the turn, and so a win or a loss, waits for it.
Routine SlotBoxBoardPiece::HoldWhileFlying(Ref<FlyToObjectiveBehavior> flight) {
    // Released when the routine ends, which is when the flight object is gone and not after a set
    // time.
    const BoardHold hold;
    while (flight) co_await NextFrame{};
}

// A fitting tile that lands after this is only made small, because TryMatchTile stops at canMatch;
// a spin that ends later raises the flag again.
void SlotBoxBoardPiece::HandleOnFreeFall() { canMatch = false; }

void SlotBoxBoardPiece::HandleOnBoardShuffleFinished() {
    // The reshuffle may have carried small tiles to other cells, and HandleOnTileChanged ignored
    // those moves, so the record is tidied and the tile now held is tried here.
    std::erase_if(tilesModified, [this](const Ref<NormalTile>& tile) { return !tile || tile->BoardPiece() != this; });
    if (const Ref<NormalTile> held = Tile()) TryMatchTile(*held);
}

// Whatever recolours a tile where it stands (a rainbow flower) may give a box its colour.
void SlotBoxBoardPiece::HandleOnTileChangedColor(NormalTile& /*tile*/) {
    // Looks at its own tile whichever one was recoloured; for a tile elsewhere this merely repeats
    // a test.
    const Ref<NormalTile> held = Tile();
    // A tile still on its way in is taken when it comes to rest.
    if (!held || held->IsMoving()) return;
    ChangeTileStats(*held, true);
    TryMatchTile(*held);
}

// A gem's landing bounce ends at its full size; one that rests in a box is made small again after it.
void SlotBoxBoardPiece::HandleOnTileBounce(NormalTile& tile) {
    if (tile.BoardPiece() == this) StartRoutine(ShrinkAfterBounce(Ref(&tile)));
}

Routine SlotBoxBoardPiece::ShrinkAfterBounce(Ref<NormalTile> tile) {
    co_await Seconds{tile->fallBounceStiffness * 1.4f};
    // One more frame lets the bounce finish writing the scale. By then the tile may have left or
    // be falling again, hence the tests below.
    co_await NextFrame{};
    if (tile && tile->BoardPiece() == this && !tile->IsMoving()) ChangeTileStats(*tile, true);
}

void SlotBoxBoardPiece::HandleOnTileEntered(NormalTile& tile) {
    if (!isChangingColour) ChangeTileStats(tile, true);
}

// A tile that belongs to no cell is restored too, as SlotBoxAt gives null for it; one passing from
// box to box stays small.
void SlotBoxBoardPiece::HandleOnTileExit(NormalTile& tile) {
    if (!SlotBoxAt(tile.BoardPiece())) ChangeTileStats(tile, false);
}
