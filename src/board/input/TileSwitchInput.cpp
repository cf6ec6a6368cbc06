/*
 * Receives drag, tap and force-press gestures from the recognizers on its own object and passes
 * swaps to Match3BoardGameLogic. A drag names a tile and a direction; taps build up a pair through
 * tapSelectedTile, which the marker follows. Both go through PassesFilter before a move is tried.
 * Two counters gate this: inputDisableLock switches the whole object off, while dragLock blocks
 * swaps only.
 */
#include "board/input/TileSwitchInput.h"

#include "board/input/ForcePressRecognizer.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"

REGISTER_TYPE(TileSwitchInput, Component);

InputHold::InputHold()
    : Hold(TakeHold(TileSwitchInput::Instance(),
                    [](TileSwitchInput& input, int step) { step > 0 ? input.DisableInput() : input.EnableInput(); })) {}

namespace {

bool IsOnTileLayer(const Ref<SceneObject>& object) { return object && object->Layer() == Layers::Named("BoardTile"); }

}  // namespace

void TileSwitchInput::Describe(TypeBuilder<TileSwitchInput>& type) {
    type.Field("selectionMarker", &TileSwitchInput::selectionMarker);
}

void TileSwitchInput::OnStart() {
    GetComponent<DragRecognizer>()->OnGesture.Subscribe(this, &TileSwitchInput::OnDragGesture);
    GetComponent<TapRecognizer>()->OnGesture.Subscribe(this, &TileSwitchInput::OnTapGesture);
    GetComponent<ForcePressRecognizer>()->OnGesture.Subscribe(this, &TileSwitchInput::OnForcePressGesture);
}

void TileSwitchInput::OnLateFrame() {
    if (!selectionMarker) return;
    const bool isShown =
        tapSelectedTile && tapSelectedTile->IsInPlace() && tapSelectedTile->IsUserMoveable() && dragLock == 0;
    selectionMarker->SetActive(isShown);
    if (isShown) selectionMarker->SetPosition(tapSelectedTile->WorldPosition());
}

void TileSwitchInput::DisableInput() {
    ++inputDisableLock;
    // Raised only on the change from on to off, so nested calls tell listeners once.
    if (Object().IsActiveSelf()) OnInputStateChanged.Raise(false);
    Object().SetActive(false);
}

void TileSwitchInput::EnableInput() {
    // Stopping at zero keeps a surplus call from cancelling a later DisableInput. After two
    // disables, the first enable leaves 1 and returns with the object still off.
    inputDisableLock = std::max(0, inputDisableLock - 1);
    if (inputDisableLock > 0) return;
    if (!Object().IsActiveSelf()) OnInputStateChanged.Raise(true);
    Object().SetActive(true);
}

void TileSwitchInput::SetInputCollisionLayers(LayerMask layers, bool enable) {
    LayerMask& ignored = GetComponent<ScreenRaycaster>()->ignoreLayerMask;
    // The mask lists layers to ignore, so enabling clears bits: with 0b0110 ignored, enabling
    // 0b0010 leaves 0b0100.
    ignored = enable ? ignored & ~layers : ignored | layers;
}

bool TileSwitchInput::PassesFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                                   TileMoveDirection direction) const {
    return !InputFilter || InputFilter(selected, destination, direction);
}

void TileSwitchInput::OnDragGesture(const Gesture& drag) {
    if (dragLock > 0) {
        tapSelectedTile = nullptr;
        return;
    }
    // Only the report that starts a drag counts, so later reports of the same drag try no further
    // swap.
    if (!drag.isStart || !IsOnTileLayer(drag.startSelection)) return;

    tapSelectedTile = nullptr;
    const Ref<NormalTile> tile = drag.startSelection->GetComponent<NormalTile>();
    const TileMoveDirection direction = Match3BoardGameLogic::GetTileMoveDirection(drag.TotalMove());
    if (PassesFilter(tile, nullptr, direction)) Match3BoardGameLogic::Instance()->TryToMoveTile(tile, direction);
}

void TileSwitchInput::DragFrom(Vec2 startPosition, Vec2 position) {
    const Ref<ScreenRaycaster> raycaster = GetComponent<ScreenRaycaster>();
    if (!IsEnabled() || !raycaster) return;
    Gesture drag;
    drag.state = GestureRecognitionState::InProgress;
    // OnDragGesture passes over a drag that is not a start, so this flag is what lets each call
    // here try a swap.
    drag.isStart = true;
    drag.startPosition = startPosition;
    drag.position = position;
    drag.startSelection = raycaster->Pick(startPosition);
    drag.selection = raycaster->Pick(position);
    OnDragGesture(drag);
}

void TileSwitchInput::OnTapGesture(const Gesture& tap) {
    // Dropping the selection makes each tap a first tap, which cannot swap.
    if (dragLock > 0) tapSelectedTile = nullptr;
    if (!IsOnTileLayer(tap.startSelection)) {
        OnTapGestureRecognized.Raise(tap);
        return;
    }

    const Ref<NormalTile> tapped = tap.startSelection->GetComponent<NormalTile>();
    if (!tapSelectedTile) {
        const Ref<SceneObject>& parent = tap.startSelection->Parent();
        // The touched object may be a child of the tile, so its parent is asked when it has no
        // NormalTile itself.
        Select(tapped || !parent ? tapped : parent->GetComponent<NormalTile>());
        return;
    }
    // Cleared before the attempt: a filtered swap leaves nothing selected, while a refused move
    // makes the second tile the new first.
    const Ref<NormalTile> selected = std::exchange(tapSelectedTile, nullptr);
    if (!PassesFilter(selected, tapped, TileMoveDirection::Count)) return;
    if (!Match3BoardGameLogic::Instance()->TryToMoveTile(selected, tapped)) Select(tapped);
}

void TileSwitchInput::Select(Ref<NormalTile> tile) {
    tapSelectedTile = tile;
    if (tile) tile->RaiseEventTileTap();
}

// Start is raised once, when forcePressSelectedTile is set; then each call in progress on the same
// object passes on the first finger's pressure. Sliding off, lifting or any other state raises End
// once and clears the tile.
void TileSwitchInput::OnForcePressGesture(const Gesture& press) {
    const bool isOnTile =
        IsOnTileLayer(press.startSelection) && press.startSelection == press.selection && !press.fingers.empty();
    if (isOnTile && !forcePressSelectedTile) {
        forcePressSelectedTile = press.selection->GetComponent<NormalTile>();
        if (forcePressSelectedTile) forcePressSelectedTile->RaiseEventForcePressStart();
    }
    if (!forcePressSelectedTile) return;

    if (isOnTile && press.state == GestureRecognitionState::InProgress) {
        forcePressSelectedTile->RaiseEventForcePress(press.fingers.front().pressure);
    } else {
        std::exchange(forcePressSelectedTile, nullptr)->RaiseEventForcePressEnd();
    }
}
