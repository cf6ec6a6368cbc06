/*
 * Runs one step of a tutorial, from its JSON description to its clean-up. `Show` dims and
 * highlights the interface, opens the bubble and sets up the castle or the board. A button, a
 * character's answer or a settled board then leads to `Finish`, which calls the callback given to
 * `Show`. On the board, a filter lets the taught move through and the step waits for the board to
 * settle. `Hide` gives back the filters, holds and subscriptions, and `isShown` tells late
 * callbacks that the step is over.
 */
#include "tutorials/TutoStep.h"

#include "board/boosters/IcePick.h"
#include "board/input/TileSwitchInput.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Widget.h"
#include "localisation/Localization.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/FurnitureEditorGizmoV2.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialManager.h"
#include "ui/gestures/ClickEventTrigger.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/QuillaryPopupManager.h"
#include "ui/popups/TutorialMessagePopup.h"

TutoStep::TutoStep(const Json& step, Tutorial& tutorial) : owner(tutorial) {
    alwaysPlay = Tutorial::GetBool(step, "alwaysPlay");
    disableUI = Tutorial::CreateGameObjectList(Tutorial::GetArray(step, "disableUI"));
    // Objects that were not found are left out. If none remain the set is empty, and `DimButtons`
    // then leaves the scene's buttons alone.
    for (const Ref<SceneObject>& object :
         Tutorial::CreateGameObjectList(Tutorial::GetArray(step, "onlyButtonsEnabled"))) {
        if (object) onlyButtonsEnabled.insert(object);
    }
    highlightUI = Tutorial::CreateGameObjectList(Tutorial::GetArray(step, "highlightUI"));
    highlightUIVFX = Tutorial::CreatePrefabList(Tutorial::GetArray(step, "highlightUIVFX"));
    if (const Json* prefabs = step.Find("vfxPrefabs"); prefabs && prefabs->IsArray()) {
        for (const Json& prefab : prefabs->Items()) {
            if (prefab.IsString()) {
                vfxPrefabs.push_back(QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(prefab.AsString()));
            }
        }
    }
    timeDisplayed = Tutorial::GetFloat(step, "timeDisplayed");
    framesDisplayed = Tutorial::GetInt(step, "framesDisplayed");
    popupMessages = Tutorial::GetString(step, "popupMessage");
    popupOffsetX = Tutorial::GetFloat(step, "popupOffsetX");
    popupOffsetY = Tutorial::GetFloat(step, "popupOffsetY");
    popupTile = Tutorial::GetVector2(step, "popupTile");
    popupCanSkipStep = Tutorial::GetBool(step, "popupCanSkipStep");
    forceNextStep = Tutorial::GetBool(step, "forceNextStep");
    character = Tutorial::GetEnum<Character::Characters>(Tutorial::GetString(step, "character"));
    eventType = Tutorial::GetString(step, "eventType");
    actionType = Tutorial::GetString(step, "actionType");
    waitForText = Tutorial::GetBool(step, "waitForText");
    enableItemPlacement = Tutorial::GetBool(step, "enableItemPlacement");
    isTileSwitchDisabled = Tutorial::GetBool(step, "isTileSwitchDisabled");
    needToSwitchTile = Tutorial::GetBool(step, "needToSwitchTile");
    // Without the key this is cell (0, 0) and not an empty value, so `CellAt` still has a place to
    // look up.
    tileToSwitch = step.Contains("tileToSwitch") ? Tutorial::GetVector2(step, "tileToSwitch") : Vec2(0, 0);
    whereToSwitchTile =
        step.Contains("whereToSwitchTile") ? Tutorial::GetVector2(step, "whereToSwitchTile") : Vec2(0, 0);
    arrowAngle = Tutorial::GetFloat(step, "arrowAngle");
    needToSelectTile = Tutorial::GetBool(step, "needToSelectTile");
    analyticsStart = Tutorial::GetArray(step, "analyticsStart");
    analyticsFinish = Tutorial::GetArray(step, "analyticsFinish");

    // The idle effect and its times come from the general configuration, so they are the same for
    // every step.
    ConfigData& general = ConfigManager::General();
    timeIdleVFX = general.GetFloat("FTUE_DEFAULT_IDLE_TIME");
    timeShowIdleVFX = general.GetFloat("FTUE_DEFAULT_IDLE_SHOW_TIME");
    idleVFX = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(general.GetString("FTUE_DEFAULT_IDLE_VFX"));
    buttonToClick = Tutorial::GetComponent<Button>(Tutorial::GetString(step, "buttonToClick"));
}

void TutoStep::Show(Callback done) {
    ShowNow(std::move(done));
    // Falls only when `ShowNow` has returned, so a `Finish` from anywhere inside it is noted and
    // not carried out.
    isShowing = false;
}

void TutoStep::ShowNow(Callback done) {
    // Whatever ends the step may leave it while this runs.
    const std::shared_ptr<TutoStep> self = shared_from_this();
    isShown = true;
    isShowing = true;
    // Clears what an earlier showing recorded, so that a step shown again does not keep old
    // effects or an old place for the idle effect.
    vfxToDelete.clear();
    showIdleVFXLocation = nullptr;
    isIdleVFXLocationInGame = false;

    DimButtons();
    HighlightAndPlayEffects();
    // Has to be set before the button, the bubble and the castle or board part, because `Finish`
    // does nothing without a callback.
    onDone = std::move(done);
    if (buttonToClick) {
        ListenToButton(true);
        showIdleVFXLocation = &buttonToClick->Object();
    }
    if (!popupMessages.empty()) ShowBubble();

    if (GameManager::IsInCastle()) {
        ShowCastleStep();
    } else if (GameManager::IsInGame()) {
        ShowBoardStep();
    }
    // The parts above may already have led to `Hide`, and an action would then come from a step
    // that is over.
    if (isShown) RunAction();
}

void TutoStep::DimButtons() {
    if (!onlyButtonsEnabled.empty()) {
        for (const Ref<Button>& button : SceneObject::CastAll<Button>(Scenes::AllComponents(Search::ActiveOnly))) {
            const Ref<SceneObject> object = &button->Object();
            if (onlyButtonsEnabled.contains(object) || !object->GetComponent<Widget>()) continue;
            // A popup or a preview of furniture that was open as the step showed would otherwise keep the player from
            // ever closing it, and so from reaching the step's own buttons.
            if (object->GetComponentInParent<MessagePopup>() ||
                object->GetComponentInParent<FurnitureEditorGizmoV2>()) {
                continue;
            }
            DisableUI(object);
            // Remembered so that `Hide` restores these very buttons; a new search by then could
            // find others in the scene.
            dimmedButtons.push_back(object);
        }
    }
    for (const Ref<SceneObject>& object : disableUI) DisableUI(object);
}

void TutoStep::HighlightAndPlayEffects() {
    for (size_t index = 0; index < highlightUI.size(); ++index) {
        const Ref<SceneObject>& object = highlightUI[index];
        if (!object) continue;
        if (const Ref<ClipPlayer> clips = object->GetComponent<ClipPlayer>(); clips && clips->HasClip("UIHighlight")) {
            clips->SetEnabled(true);
            clips->Play("UIHighlight");
        }
        if (highlightUIVFX.empty()) continue;
        // When there are fewer effects than objects, the last one serves the rest: 3 objects and 2
        // effects use the indices 0, 1 and 1. The test for an empty list above keeps `size() - 1`
        // from wrapping round.
        if (const Loaded<SceneObject>& effect = highlightUIVFX[std::min(index, highlightUIVFX.size() - 1)]) {
            const Ref<SceneObject> created = Instantiate(effect, object);
            created->SetLocalPosition({0, 0, -1});
            vfxToDelete.push_back(created);
        }
    }
    for (const Loaded<SceneObject>& effect : vfxPrefabs) {
        if (effect) vfxToDelete.push_back(Instantiate(effect));
    }
}

void TutoStep::ShowBubble() {
    // The click handler holds a bare pointer to the step. `HidePopup` clears it, since the bubble
    // can outlast the step until the end of the frame.
    popupToDelete = QuillaryPopupManager::Instance()->ShowTutorialMessagePopup(
        Localization::GetString(popupMessages), popupOffsetX, popupOffsetY, [this] { OnPopupClick(); });
    const Ref<TutorialMessagePopup> bubble =
        popupToDelete ? popupToDelete->GetComponent<TutorialMessagePopup>() : nullptr;
    if (!bubble) return;
    // Over the board the bubble leaves the gems under it to the player's drags; a tap still answers it.
    if (GameManager::IsInGame()) {
        bubble->onDrag = [](Vec2 pressPosition, Vec2 position) {
            if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance())
                input->DragFrom(pressPosition, position);
        };
    }
    // Over a cell, the bubble stands where the board's camera shows that cell, and its tail points at the one
    // below. Elsewhere the tail points at what the step asks the player to touch.
    if (popupTile && popupTile->x >= 0 && popupTile->y >= 0) {
        // Needs both coordinates at 0 or above. A negative one, such as -1, leaves the bubble at
        // its offsets and lets the tail do the pointing.
        PlaceBubbleOverCell(*bubble);
    } else {
        // Holds a reference that can be tested, since the bubble may still ask when the step is
        // gone; it then gets no target.
        bubble->pointsAt = [step = Ref<TutoStep>(this)]() -> std::optional<Vec2> {
            return step ? step->TailTarget() : std::nullopt;
        };
    }
}

void TutoStep::PlaceBubbleOverCell(const TutorialMessagePopup& bubble) const {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const Ref<Match3BoardPiece> cell = CellAt(popupTile, "popupTile");
    const Ref<Widget> place = bubble.popup->GetComponent<Widget>();
    // If one of the four is missing, the bubble stays where the popup manager put it.
    if (logic && logic->gameCamera && cell && place) StandOnCell(bubble, *place, *cell, *logic->gameCamera);
}

void TutoStep::ShowCastleStep() {
    if (character != Character::Characters::Unknown) {
        // A character's answer that comes once the step has been left is not for a later step.
        Callback answer;
        // Without `waitForText` the answer stays empty, and the character's reply does not end the
        // step.
        if (waitForText) {
            answer = [step = Ref<TutoStep>(this)] {
                if (step && step->isShown) step->Finish();
            };
        }
        // The answer may come inside this very call. `isShowing` is still set then, so `Finish`
        // just leaves its mark.
        CharacterManager::Instance()->ForceEvent(eventType, character, std::move(answer));
    }
    // If the event has led to the step being hidden, the placement mode is no longer this step's
    // to change.
    if (!isShown) return;
    if (BuildingPlacementV2::Exists()) BuildingPlacementV2::Instance()->TogglePlacement(enableItemPlacement);
}

void TutoStep::RunAction() const {
    const std::optional<ActionType> action = ParseEnum<ActionType>(actionType);
    // An empty or unknown `actionType` parses to nothing, and the step has no action.
    if (!action) return;
    switch (*action) {
        case ActionType::CLICK_BEAUTY_METER:
            if (BeautyMeterController::Exists()) BeautyMeterController::Instance()->OnClickInfo();
            break;
        case ActionType::SHOW_TOASTER:
            if (BeautyMeterController::Exists()) BeautyMeterController::Instance()->ShowCurrentToaster();
            break;
        case ActionType::SHOW_GAME_LOOP: QuillaryPopupManager::Instance()->ShowHelpLoop(); break;
    }
}

// Over the cell, with the tail's tip on the top edge of the cell below, so that what stands there stays in sight;
// a bubble that would then reach past the top of the screen comes down as far as it must.
void TutoStep::StandOnCell(const TutorialMessagePopup& bubble, const Widget& place, const Match3BoardPiece& cell,
                           const Camera& boardCamera) {
    const Ref<SceneObject> canvas = bubble.popup->Parent();
    const Ref<Widget> tail = bubble.tail ? bubble.tail->GetComponent<Widget>() : nullptr;
    if (!canvas || !tail || !bubble.body) return;
    // Where the board's camera shows the edge, on the bubble's own canvas.
    const Vec3 edge = cell.Object().TransformPoint({0, -Match3BoardRenderer::halfVertTileDistance, 0});
    const Vec2 edgeOnScreen = Vec2(boardCamera.WorldToScreen(edge));
    Vec3 at = canvas->InverseTransformPoint(place.ScreenToWorld(edgeOnScreen));
    // Lifts the popup so that the tip, half the tail's height below the tail's centre, meets the
    // edge. A tail 20 high at local y -50 gives 10 + 50 = 60, and from there the tip lies at 60 -
    // 50 - 10 = 0, on the edge itself.
    at.y += tail->Size().y / 2 - bubble.tail->LocalPosition().y;
    const float top = canvas->InverseTransformPoint(place.ScreenToWorld({edgeOnScreen.x, Screen::Size().y})).y;
    // Caps the height so that the body's upper edge stays 4 units under the top of the screen:
    // with the top at 400 and a body 100 high, y is at most 400 - 50 - 4 = 346.
    at.y = std::min(at.y, top - bubble.body->Size().y / 2 - 4);
    bubble.popup->SetLocalPosition({at.x, at.y, bubble.popup->LocalPosition().z});
}

std::optional<Vec2> TutoStep::TailTarget() const {
    // A button comes before the board. While it is inactive there is no target at all, and the
    // board is not tried in its place.
    if (buttonToClick) {
        const Ref<Widget> widget = buttonToClick->GetComponent<Widget>();
        if (!widget || !widget->Object().IsActive()) return std::nullopt;
        return widget->ScreenRect().Center();
    }
    if (!GameManager::IsInGame()) return std::nullopt;
    // In a hammer step the destination is the piece to touch, in a swap step the piece to move.
    // With both flags set the hammer's target wins.
    const Ref<Match3BoardPiece> cell = needToSelectTile   ? stepPieceToMoveDestination
                                       : needToSwitchTile ? stepPieceToMove
                                                          : nullptr;
    const Ref<Match3BoardGameLogic> logic = cell ? Match3BoardGameLogic::Instance() : nullptr;
    if (!logic || !logic->gameCamera) return std::nullopt;
    return Vec2(logic->gameCamera->WorldToScreen(cell->Object().Position()));
}

void TutoStep::ShowBoardStep() {
    const Ref<TileSwitchInput> input = TileSwitchInput::Instance();
    // The hold lasts while the optional is filled; `Hide` empties it.
    if (isTileSwitchDisabled) switchDisabledHold.emplace();
    if (needToSelectTile) {
        stepPieceToMoveDestination = CellAt(whereToSwitchTile, "whereToSwitchTile");
        if (!stepPieceToMoveDestination) {
            // A hammer step with nowhere to strike cannot be done: it gives way rather than hold the player.
            owner->StartRoutine(owner->WaitFrames(1, [step = Ref<TutoStep>(this)] {
                // A frame later showing is over, so `Finish` can call the callback at once. By
                // then the step may be gone or hidden, hence both tests.
                if (step && step->isShown) step->Finish();
            }));
            return;
        }
        // The filter is shared by the whole game and holds a bare pointer to this step, so it must
        // be taken out before the step goes. `installedHammerFilter` records that the filter is
        // this step's to remove.
        IcePick::InputFilter() = [this](const Match3BoardPiece& piece) { return InputFilterSinglePiece(piece); };
        installedHammerFilter = true;
        // It stands over the gem to strike, its tip on it: a whole cell higher it would lie on the gem above instead.
        ShowMoveArrow(*stepPieceToMoveDestination, 90, {0, Match3BoardRenderer::halfVertTileDistance, 0});
        showIdleVFXLocation = &stepPieceToMoveDestination->Object();
        isIdleVFXLocationInGame = true;
    }
    if (needToSwitchTile) {
        stepPieceToMove = CellAt(tileToSwitch, "tileToSwitch");
        stepPieceToMoveDestination = CellAt(whereToSwitchTile, "whereToSwitchTile");
        if (input) {
            input->InputFilter = [this](const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                                        TileMoveDirection direction) {
                return InputFilter(selected, destination, direction);
            };
            installedSwapFilter = true;
        }
        // The swap filter is already in place here. Until the step gives way a frame later it
        // refuses every swap, because `InputFilter` needs both pieces.
        if (!stepPieceToMove || !stepPieceToMoveDestination) {
            owner->StartRoutine(owner->WaitFrames(1, [step = Ref<TutoStep>(this)] {
                if (step && step->isShown) step->Finish();
            }));
            return;
        }
        // Waits for showing to end, so that a `Finish` inside `TeachSwapOnceSettled` takes effect
        // directly.
        owner->StartRoutine(owner->WaitFrames(1, [step = Ref<TutoStep>(this)] {
            if (step) step->TeachSwapOnceSettled();
        }));
        showIdleVFXLocation = &stepPieceToMove->Object();
        isIdleVFXLocationInGame = true;
        Match3BoardGameLogic::Instance()->powerups.DetermineTutorialTiles(*stepPieceToMove,
                                                                          *stepPieceToMoveDestination);
    }
}

// Gives the tile that a swap would exchange with: `destination` if there is one, or else the
// neighbour in the given direction. `Count` stands for no direction, and the empty destination is
// then passed back.
Ref<NormalTile> TutoStep::SwapPartner(const NormalTile& selected, const Ref<NormalTile>& destination,
                                      TileMoveDirection direction) {
    if (destination || direction == TileMoveDirection::Count) return destination;
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    BoardCoord next = selected.BoardPiece()->BoardPosition();
    // At the border a move outwards is clamped to the same cell, so the partner is the selected
    // tile itself. `InputFilter` then finds no taught pair in it.
    next.OffsetByAndClamp(OffsetOf(direction), board.NumRows() - 1, board.NumColumns() - 1);
    return board.At(next).Tile();
}

// Foretells whether the board would accept the swap: the cells must touch, both tiles must be free
// to move, and the exchange must either join two tiles that are not plain or make a run of three.
bool TutoStep::SwapMakesRun(const Match3BoardPiece& from, const Match3BoardPiece& to) {
    const Ref<NormalTile> moved = from.Tile();
    const Ref<NormalTile> target = to.Tile();
    const BoardCoord gap = from.BoardPosition() - to.BoardPosition();
    // The distances in rows and columns must add up to 1. Neighbours pass, a diagonal gives 2 and
    // the same cell gives 0.
    if (!moved || !target || std::abs(gap.row) + std::abs(gap.col) != 1) return false;
    if (from.BlocksSwap() || to.BlocksSwap() || !moved->IsUserMoveable() || !target->IsUserMoveable()) return false;
    if (!moved->IsPlain() && !target->IsPlain()) return true;
    const BoardData& board = Match3BoardGameLogic::Instance()->Board();
    // The colour that would stand at a cell once the two have changed places.
    const auto colorAt = [&](BoardCoord cell) -> std::optional<TileColorType> {
        if (!board.Contains(cell)) return std::nullopt;
        // Nothing moves on the board: each of the two cells answers with the other's tile, and the
        // remaining cells with their own.
        const Ref<NormalTile> tile = cell == from.BoardPosition() ? target
                                     : cell == to.BoardPosition() ? moved
                                                                  : board.At(cell).Tile();
        if (!tile || !tile->CanBeMatched() || tile->TileColor() == TileColorType::None) return std::nullopt;
        return tile->TileColor();
    };
    for (const BoardCoord cell : {from.BoardPosition(), to.BoardPosition()}) {
        const std::optional<TileColorType> color = colorAt(cell);
        if (!color) continue;
        // Row and column are counted apart, and the cell itself is the first 1. One tile of its
        // colour on either side in a row gives 1 + 1 + 1 = 3, a run; one beside it and one above
        // it give 2 and 2, which is none.
        for (const BoardCoord step : {BoardCoord{0, 1}, BoardCoord{1, 0}}) {
            int length = 1;
            for (const int sign : {1, -1}) {
                BoardCoord next = cell + BoardCoord{step.row * sign, step.col * sign};
                // Stops at the border and at gaps without a test of its own: `colorAt` gives
                // nothing there, which differs from `color`, known to be set.
                for (; colorAt(next) == color; next = next + BoardCoord{step.row * sign, step.col * sign}) ++length;
            }
            if (length >= 3) return true;
        }
    }
    return false;
}

Ref<Match3BoardPiece> TutoStep::CellAt(const std::optional<Vec2>& cell, std::string_view key) const {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!cell || !logic) {
        Log::Error("[TutoStep] \"{}\" names no cell of a board", key);
        return nullptr;
    }
    // x is the column and y the row, so (3, 5) means row 5, column 3.
    const BoardCoord position{static_cast<int>(cell->y), static_cast<int>(cell->x)};
    if (!logic->Board().Contains(position)) {
        Log::Warning("[TutoStep] \"{}\" lies off the board: {}", key, position.ToString());
        return nullptr;
    }
    return &logic->Board().At(position);
}

void TutoStep::ShowMoveArrow(Match3BoardPiece& piece, float angle, Vec3 offset) {
    const Ref<SceneObject> original =
        QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("Movetile_Indicator");
    // The arrow is an aid: without its asset the step goes on, and the code that removes it tests
    // for it first.
    if (!original) return;
    stepMoveArrow = Instantiate(original, Placement{.parent = &piece.Object()});
    const Vec3 euler = stepMoveArrow->LocalEulerAngles();
    stepMoveArrow->SetLocalEulerAngles({euler.x, euler.y, angle});
    // x and y are replaced, while z is added to the prefab's own, so the arrow keeps its depth.
    stepMoveArrow->SetLocalPosition({offset.x, offset.y, stepMoveArrow->LocalPosition().z + offset.z});
}

// Lets a swap begin if it is the taught one and the board can start it now. Letting it through
// also changes the step's state: filter, arrow and bubble go, and the step begins to wait for the
// board to settle. A refused swap changes nothing, so the player can try again.
bool TutoStep::InputFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                           TileMoveDirection direction) {
    if (!stepPieceToMove || !stepPieceToMoveDestination) return false;
    if (!selected || !selected->BoardPiece()) {
        Log::Warning("[TutoStep] A swap without a tile to move is refused");
        return false;
    }
    const Ref<NormalTile> other = SwapPartner(*selected, destination, direction);
    // Read from the cells on each call, since the tiles standing there may have changed after the
    // step was shown.
    const Ref<NormalTile> moved = stepPieceToMove->Tile();
    const Ref<NormalTile> target = stepPieceToMoveDestination->Tile();
    const bool taught =
        moved && target && other && ((selected == moved && other == target) || (selected == target && other == moved));
    // Only a swap that the board will begin takes the board from the player until it settles.
    if (!taught || !selected->IsOnItsCell() || !other->IsOnItsCell() ||
        !Match3BoardGameLogic::Instance()->CanMoveTile(*selected, other->BoardPiece())) {
        return false;
    }

    if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance(); input && installedSwapFilter) {
        input->InputFilter = nullptr;
    }
    installedSwapFilter = false;
    StopAwaitingSettledBoard();
    if (stepMoveArrow) stepMoveArrow->Destroy();
    HidePopup();
    // Released by `OnStableBoard`, or by `Hide` if the step is left before that.
    settleHold.emplace();
    // Both outcomes are listened for: the board settles after a good swap or sends a bad one back.
    // Whichever comes first ends in `OnStableBoard`, which drops both subscriptions.
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &TutoStep::OnStableBoard);
    Match3BoardGameLogic::OnUserTilesSwitchBad.Subscribe(this, &TutoStep::OnSwitchBad);
    listensToStableBoard = true;
    return true;
}

// A swap taught on a board that it was not written for may never be made there, or no longer once the board has
// settled from its start: the step then gives way, since it refuses every other swap.
void TutoStep::TeachSwapOnceSettled() {
    // `installedSwapFilter` falls once the taught swap has been let through, so a call that comes
    // after it does nothing.
    if (!isShown || !installedSwapFilter || !stepPieceToMove || !stepPieceToMoveDestination) return;
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (logic && (!logic->IsBoardStable() || logic->IsCheckingStableBoard())) {
        // The flag keeps a second call on a moving board from subscribing twice.
        if (!awaitsSettledBoard) Match3BoardGameLogic::OnStableBoard.Subscribe(this, &TutoStep::OnSettledBeforeSwap);
        awaitsSettledBoard = true;
        return;
    }
    if (!SwapMakesRun(*stepPieceToMove, *stepPieceToMoveDestination)) {
        Log::Warning("[TutoStep] The taught swap makes no run on this board");
        Finish();
        return;
    }
    // The arrow appears only now that the swap is known to work, and a repeated call does not add
    // a second one.
    if (!stepMoveArrow) ShowMoveArrow(*stepPieceToMove, arrowAngle, {});
}

void TutoStep::OnSettledBeforeSwap() {
    // Unsubscribes first, because the board may be moving again and `TeachSwapOnceSettled` must
    // then be able to subscribe anew.
    StopAwaitingSettledBoard();
    TeachSwapOnceSettled();
}

void TutoStep::StopAwaitingSettledBoard() {
    // Reads and clears the flag in one go, so it can be called whether or not the step is waiting.
    if (!std::exchange(awaitsSettledBoard, false)) return;
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &TutoStep::OnSettledBeforeSwap);
}

// A taught swap that the board sends back cannot be taught on it: the step gives way rather than hold the board.
void TutoStep::OnSwitchBad(NormalTile& /*source*/, NormalTile& /*destination*/) {
    Log::Warning("[TutoStep] The board sent the taught swap back");
    // Takes the same way out as a good swap, which releases the hold and both subscriptions before
    // the step finishes.
    OnStableBoard();
}

// Lets the hammer strike the taught cell and no other. The first hit takes the filter and the
// arrow away, and the step finishes when the board has settled after it.
bool TutoStep::InputFilterSinglePiece(const Match3BoardPiece& piece) {
    if (!stepPieceToMoveDestination || piece.BoardPosition() != stepPieceToMoveDestination->BoardPosition()) {
        return false;
    }
    IcePick::InputFilter() = nullptr;
    installedHammerFilter = false;
    if (stepMoveArrow) stepMoveArrow->Destroy();
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &TutoStep::OnStableBoard);
    listensToStableBoard = true;
    return true;
}

void TutoStep::OnStableBoard() {
    // Keeps the step alive to the end of this method, since the callback behind `Finish` may drop
    // it.
    const std::shared_ptr<TutoStep> self = shared_from_this();
    // Released before `Finish`, so that whatever the callback starts does not find the board still
    // held by this step.
    settleHold.reset();
    Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &TutoStep::OnStableBoard);
    Match3BoardGameLogic::OnUserTilesSwitchBad.Unsubscribe(this, &TutoStep::OnSwitchBad);
    listensToStableBoard = false;
    Finish();
}

void TutoStep::OnButtonClick() { Finish(); }

void TutoStep::OnPopupClick() {
    HidePopup();
    // A tap closes the bubble in any case, but it skips the step only where the step allows it.
    if (popupCanSkipStep && isShown) TutorialManager::Instance()->ForceSkipStep();
}

void TutoStep::HidePopup() {
    // It goes at the end of the frame; a tap on it meanwhile is for nobody.
    if (const Ref<TutorialMessagePopup> bubble =
            popupToDelete ? popupToDelete->GetComponent<TutorialMessagePopup>() : nullptr) {
        bubble->onClick = {};
    }
    if (popupToDelete) popupToDelete->Destroy();
    popupToDelete = nullptr;
}

void TutoStep::AddAction(Callback action) {
    // Chains the new action behind the callback already there. `Show` sets `onDone` afresh and
    // `Hide` clears it, so an action has to be added while the step is shown.
    onDone = [previous = std::move(onDone), action = std::move(action)] {
        if (previous) previous();
        if (action) action();
    };
}

void TutoStep::Finish() {
    // `Hide` clears both, so a late or repeated call stops here.
    if (!isShown || !onDone) return;
    // Ended while it is still being shown (a character who is not there answers at once): the sequencer moves on
    // once showing is over, rather than begin this step anew inside it.
    if (isShowing) {
        finishedWhileShowing = true;
        return;
    }
    const std::shared_ptr<TutoStep> self = shared_from_this();
    // Called through a copy, because the callback may lead to `Hide`, which empties `onDone` while
    // it would still be running.
    const Callback done = onDone;
    done();
}

void TutoStep::ListenToButton(bool listen) {
    if (!buttonToClick) return;
    // A button with a `ClickEventTrigger` is heard through `clickFinish`, another through
    // `onClick`. Both directions choose by the same test, so unsubscribing reaches the event that
    // was subscribed to.
    Event<>& clicked = [&]() -> Event<>& {
        if (const Ref<ClickEventTrigger> trigger = buttonToClick->GetComponent<ClickEventTrigger>()) {
            return trigger->clickFinish;
        }
        return buttonToClick->onClick;
    }();
    if (listen) {
        clicked.Subscribe(this, &TutoStep::OnButtonClick);
    } else {
        clicked.Unsubscribe(this, &TutoStep::OnButtonClick);
    }
}

void TutoStep::Hide() {
    // A second call does nothing, so it cannot take away filters or dimming that a later step has
    // set up.
    if (!isShown) return;
    // Falls before the clean-up, so that a callback set off by it sees the step as over.
    isShown = false;
    HidePopup();
    HideIdleVFX();
    for (const Ref<SceneObject>& effect : vfxToDelete) {
        if (effect) effect->Destroy();
    }
    vfxToDelete.clear();
    for (const Ref<SceneObject>& object : highlightUI) {
        if (!object) continue;
        if (const Ref<ClipPlayer> clips = object->GetComponent<ClipPlayer>(); clips && clips->HasClip("UIIdle")) {
            clips->Play("UIIdle");
        }
    }
    for (const Ref<SceneObject>& object : dimmedButtons) EnableUI(object);
    dimmedButtons.clear();
    for (const Ref<SceneObject>& object : disableUI) EnableUI(object);
    ListenToButton(false);

    // The board gets back exactly what this step took of it, whichever way the step was left.
    if (installedSwapFilter) {
        if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance()) input->InputFilter = nullptr;
        installedSwapFilter = false;
    }
    if (installedHammerFilter) {
        IcePick::InputFilter() = nullptr;
        installedHammerFilter = false;
    }
    switchDisabledHold.reset();
    settleHold.reset();
    StopAwaitingSettledBoard();
    // Still set when the step is left before the board has settled. The events are static, and
    // without this they would call a step that has ended.
    if (listensToStableBoard) {
        Match3BoardGameLogic::OnStableBoard.Unsubscribe(this, &TutoStep::OnStableBoard);
        Match3BoardGameLogic::OnUserTilesSwitchBad.Unsubscribe(this, &TutoStep::OnSwitchBad);
        listensToStableBoard = false;
    }
    onDone = {};
}

void TutoStep::ShowIdleVFX() {
    // A step without a button or a board piece has no location and shows no idle effect.
    if (!idleVFX || !showIdleVFXLocation) return;
    // Removes the effect already showing, so repeated calls leave one at most.
    HideIdleVFX();
    idleVFXObject = Instantiate(idleVFX, Placement{.parent = showIdleVFXLocation});
    idleVFXObject->SetLocalPosition({0, 0, isIdleVFXLocationInGame ? -1.0f : 0.0f});
}

void TutoStep::HideIdleVFX() {
    if (idleVFXObject) idleVFXObject->Destroy();
    idleVFXObject = nullptr;
}

void TutoStep::DisableUI(const Ref<SceneObject>& object) {
    // Both functions skip an object without a `Widget`, so `EnableUI` touches the same objects as
    // `DisableUI` did.
    if (!object || !object->GetComponent<Widget>()) return;
    const Ref<CanvasGroup> group = Get<CanvasGroup>(*object);
    group->alpha = 0.5f;
    group->interactable = false;
}

void TutoStep::EnableUI(const Ref<SceneObject>& object) {
    if (!object || !object->GetComponent<Widget>()) return;
    const Ref<CanvasGroup> group = Get<CanvasGroup>(*object);
    group->alpha = 1;
    group->interactable = true;
}
