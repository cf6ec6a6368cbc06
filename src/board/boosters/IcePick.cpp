/*
 * Lets the player pick one cell and strikes it. StartUsingItem locks dragging and listens for a
 * touch; a valid pick stops the listening and starts the effect, and DoItem breaks the tile or the
 * cell's layer. The drag lock outlasts the pick and is released by DoItem, by cancelling or by
 * destruction, whichever comes first.
 */
#include "board/boosters/IcePick.h"

#include "board/grid/LayeredBoardPiece.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/BoardShuffleController.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(IcePick, BasicItem);

namespace {

struct HammerFilter {
    IcePick::ValidateDelegate accepts;
};

}  // namespace

void IcePick::Describe(TypeBuilder<IcePick>& type) { type.Field("touchController", &IcePick::touchController); }

IcePick::ValidateDelegate& IcePick::InputFilter() { return WorldState<HammerFilter>().accepts; }

bool IcePick::IsValid(const Match3BoardPiece& piece) {
    if (InputFilter() && !InputFilter()(piece)) return false;
    // A cell with a tile is judged by the tile alone: a busy or indestructible tile rules the cell
    // out even if it has layers.
    if (const Ref<NormalTile> tile = piece.Tile()) return tile->isDestructible && tile->IsIdle();
    const auto* layered = dynamic_cast<const LayeredBoardPiece*>(&piece);
    return layered && layered->NumLayers() > 0;
}

void IcePick::StartUsingItem(Match3BoardGameLogic& logic) {
    BasicItem::StartUsingItem(logic);
    lockedInput = TileSwitchInput::Instance();
    lockedInput->DeactivateDrag();
    touchController->StartInputController();
    touchController->OnNewBoardPieceSelected.Subscribe(this, &IcePick::OnNewBoardPieceSelected);
}

void IcePick::OnNewBoardPieceSelected(Match3BoardPiece& piece, const CustomInput::TouchInfo& /*touch*/) {
    // A refused pick only clears the selection; the hammer keeps listening for another.
    if (BoardShuffleController::IsReshuffling() || !IsValid(piece)) return touchController->ClearLastSelection();

    selectedBoardPiece = piece;
    tileToDestroy = piece.Tile();
    effectPosition = piece.Object();
    Sound::Post(GameConstants::SonvardEvents::TileremoverSfx);
    // Stops listening before the effect starts, so a second touch cannot change the chosen cell
    // before the blow.
    StopPicking();
    StartItemEffects();
}

void IcePick::DoItem() {
    Sound::Post("hammer_tiledestroyed");
    if (tileToDestroy) {
        tileToDestroy->Destroy();
    } else {
        // The tile went before the blow: the cell takes it, as a layer or its mist.
        selectedBoardPiece->LoseLayer();
        selectedBoardPiece->RemoveCover();
    }
    ReleaseDrag();
    BasicItem::DoItem();
}

void IcePick::CancelUsingItem() {
    StopPicking();
    ReleaseDrag();
    BasicItem::CancelUsingItem();
}

void IcePick::OnDestroy() {
    StopPicking();
    ReleaseDrag();
    BasicItem::OnDestroy();
}

void IcePick::StopPicking() {
    if (!touchController) return;
    touchController->StopInputController();
    touchController->OnNewBoardPieceSelected.UnsubscribeAll(this);
}

void IcePick::ReleaseDrag() {
    // The exchange empties lockedInput, so the later call from OnDestroy does not activate
    // dragging twice.
    if (const Ref<TileSwitchInput> input = std::exchange(lockedInput, nullptr)) input->ActivateDrag();
}
