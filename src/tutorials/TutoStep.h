#pragma once

#include <memory>
#include <optional>
#include <set>

#include "board/grid/BoardCoord.h"
#include "board/turn/Holds.h"
#include "engine/Engine.h"
#include "engine/assets/LoadedAsset.h"
#include "rooms/characters/Character.h"

class Button;
class Match3BoardPiece;
class NormalTile;
class Tutorial;
class TutorialMessagePopup;
class Widget;
class Camera;

/// One step of a tutorial while it shows: what it dims, highlights and says, and what ends it. Hiding it gives back
/// exactly what showing it took.
class TutoStep : public Tracked, public std::enable_shared_from_this<TutoStep> {
public:
    NAMED_MEMBER_ENUM(ActionType, CLICK_BEAUTY_METER, SHOW_GAME_LOOP, SHOW_TOASTER);

    /// Reads one step of a definition; the tutorial is the one whose routines its endings run on.
    TutoStep(const Json& step, Tutorial& owner);

    void Show(Callback onDone);
    /// Whether something ended it while it was being shown.
    bool FinishedWhileShowing() const { return finishedWhileShowing; }
    void Hide();
    void ShowIdleVFX();
    void HideIdleVFX();
    void OnButtonClick();
    void OnStableBoard();
    /// Shows the taught swap's arrow once the board has settled, or gives way if the swap makes no run there.
    void TeachSwapOnceSettled();
    void OnSettledBeforeSwap();
    void StopAwaitingSettledBoard();
    void OnPopupClick();
    void HidePopup();
    bool InputFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination, TileMoveDirection direction);
    bool InputFilterSinglePiece(const Match3BoardPiece& piece);
    void AddAction(Callback action);
    /// The point of the screen that the step's bubble points at, when it names a button or a cell.
    std::optional<Vec2> TailTarget() const;
    /// The tile that a swap goes to: the one given, or for a drag the next in its direction, within the board.
    static Ref<NormalTile> SwapPartner(const NormalTile& selected, const Ref<NormalTile>& destination,
                                       TileMoveDirection direction);

    static void DisableUI(const Ref<SceneObject>& object);
    static void EnableUI(const Ref<SceneObject>& object);
    // The three-dimensional and highlight variants have nothing to do.
    static void DisableUI3d(const Ref<SceneObject>& /*object*/) {}
    static void EnableUI3d(const Ref<SceneObject>& /*object*/) {}
    static void HighlightUI2d(const Ref<SceneObject>& /*object*/) {}
    static void HighlightUI3d(const Ref<SceneObject>& /*object*/) {}
    template <class T>
    static Ref<T> Get(SceneObject& object) {
        const Ref<T> found = object.GetComponent<T>();
        return found ? found : object.AddComponent<T>();
    }

    std::vector<Ref<SceneObject>> disableUI;
    std::vector<Ref<SceneObject>> highlightUI;
    std::set<Ref<SceneObject>> onlyButtonsEnabled;
    std::vector<Loaded<SceneObject>> highlightUIVFX;
    std::vector<Loaded<SceneObject>> vfxPrefabs;
    float timeDisplayed = 0;
    int framesDisplayed = 0;
    float timeIdleVFX = 0;
    float timeShowIdleVFX = 0;
    Loaded<SceneObject> idleVFX;
    Ref<Button> buttonToClick;
    std::string popupMessages;
    float popupOffsetX = 0;
    float popupOffsetY = 0;
    std::optional<Vec2> popupTile;
    bool popupCanSkipStep = false;
    bool enableItemPlacement = false;
    Character::Characters character = Character::Characters::Unknown;
    std::string eventType;
    std::string actionType;
    bool waitForText = false;
    bool forceNextStep = false;
    bool isTileSwitchDisabled = false;
    bool needToSwitchTile = false;
    std::optional<Vec2> tileToSwitch;
    std::optional<Vec2> whereToSwitchTile;
    float arrowAngle = 0;
    bool needToSelectTile = false;
    std::vector<std::string> analyticsStart;
    std::vector<std::string> analyticsFinish;
    bool alwaysPlay = false;

    Ref<SceneObject> stepMoveArrow;
    Ref<Match3BoardPiece> stepPieceToMove;
    Ref<Match3BoardPiece> stepPieceToMoveDestination;

private:
    /// Ends the step once, whoever asks; a step that has been left ignores it.
    void Finish();
    void ShowNow(Callback onDone);
    // What showing does, in its order.
    /// Dims every button but the step's own, and what the step names.
    void DimButtons();
    void HighlightAndPlayEffects();
    void ShowBubble();
    void PlaceBubbleOverCell(const TutorialMessagePopup& bubble) const;
    /// Has the character speak and opens or closes the placing of furniture.
    void ShowCastleStep();
    void ShowBoardStep();
    /// Does what the step's action type names, if anything.
    void RunAction() const;
    void OnSwitchBad(NormalTile& source, NormalTile& destination);
    void ShowMoveArrow(Match3BoardPiece& piece, float angle, Vec3 offset);
    /// Whether the swap of the two cells' tiles would line up a run, or combine two special tiles.
    static bool SwapMakesRun(const Match3BoardPiece& from, const Match3BoardPiece& to);
    Ref<Match3BoardPiece> CellAt(const std::optional<Vec2>& cell, std::string_view key) const;
    static void StandOnCell(const TutorialMessagePopup& bubble, const Widget& place, const Match3BoardPiece& cell,
                            const Camera& boardCamera);
    void ListenToButton(bool listen);

    Ref<Tutorial> owner;
    Callback onDone;
    bool isShown = false;
    bool isShowing = false;
    bool finishedWhileShowing = false;
    std::vector<Ref<SceneObject>> vfxToDelete;
    Ref<SceneObject> popupToDelete;
    Ref<SceneObject> idleVFXObject;
    Ref<SceneObject> showIdleVFXLocation;
    bool isIdleVFXLocationInGame = false;
    /// The buttons that showing dimmed, given back as they were found.
    std::vector<Ref<SceneObject>> dimmedButtons;
    // What the step has taken of the board, and so must give back.
    std::optional<InputHold> switchDisabledHold;
    std::optional<InputHold> settleHold;
    bool installedSwapFilter = false;
    bool installedHammerFilter = false;
    bool listensToStableBoard = false;
    bool awaitsSettledBoard = false;
};
