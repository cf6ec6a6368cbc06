#pragma once

#include <deque>

#include "board/moves/PossibleMatchesFinder.h"
#include "board/turn/Holds.h"
#include "board/turn/MatchesFinder.h"
#include "engine/Engine.h"

class Match3BoardPiece;

NAMED_ENUM(TutorialStepType, Normal, ExtraStep, CompanionFirst);

/// One step of a level's own tutorial: what it highlights, and the move or the tap that ends it.
struct TutorialStep {
    std::string Id;
    TutorialStepType tutorialType = TutorialStepType::Normal;
    int rawLevelIdx = -1;
    std::vector<Ref<SceneObject>> stepHighlightObjects;
    Ref<SceneObject> stepHighlightEffect;
    Ref<SceneObject> stepHighlightEffectExtra;
    /// Also the name under which its first completion is remembered.
    std::string stepTextKey;
    Vec3 stepMessagePosition{0, -200, 0};
    /// 0 or more for a step about a booster.
    int stepItemIdx = -1;
    Ref<Match3BoardPiece> stepPieceToMove;
    Ref<Match3BoardPiece> stepPieceToMoveDestination;
    float stepMoveIndicatorAngle = 0;
    std::vector<Ref<SceneObject>> stepEffectsObjs;
    Ref<SceneObject> stepMoveArrow;
    bool disableTutorial = false;
    bool gaveFreeItems = false;
    bool waitForTryGiveItems = true;
    /// Ends on any touch.
    bool justTap = false;
    bool stepIsDynamic = false;

    void SetupTutorialStep();
    bool InputFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination, TileMoveDirection direction);
    bool UseItems() const { return stepItemIdx >= 0; }
};

/// A level's own tutorial, set up on the component in the level's scene: a list of board steps, each shown once the
/// board has a move, and ended by the taught swap or by a tap.
class TutorialsSystem : public Component {
public:
    static void Describe(TypeBuilder<TutorialsSystem>& type);
    static Ref<TutorialsSystem> Instance() { return instance; }

    static inline float waitTime = 10;
    static inline const std::string analyticsEventPrefix = "AnalyticsEvent_";
    static inline Event<> OnTutorialStepStarting;
    static inline Event<> OnTutorialStepFinished;
    static inline Event<> OnTutorialDeactivateItems;
    static inline Event<> OnTutorialActivateItems;

    /// None, with an error logged, when no step is left.
    TutorialStep* CurrentStep();
    void ShowTutorial();
    void PrepareNextStep();
    void DequeueTutorialStep();
    void RaiseTutorialStepStarting();
    void RaiseOnTutorialStepFinished();
    void HideHighlights();
    void RaiseOnTutorialActivateItems() { OnTutorialActivateItems.Raise(); }
    void RaiseOnTutorialDeactivateItems() { OnTutorialDeactivateItems.Raise(); }
    Routine WaitForTapOrTime();

    // The first step, as set on the component.
    std::vector<Ref<SceneObject>> highlightObjects;
    Ref<SceneObject> highlightEffect;
    Ref<SceneObject> highlightEffectExtra;
    std::string textKey;
    Vec3 messagePosition{0, -200, 0};
    int itemIdx = -1;
    Ref<Match3BoardPiece> pieceToMove;
    Ref<Match3BoardPiece> pieceToMoveDestination;
    float moveIndicatorAngle = 0;
    std::vector<Ref<SceneObject>> effectsObjs;
    Ref<SceneObject> moveArrow;
    bool adjustTextToFit = false;

    /// The head is the step shown.
    std::deque<TutorialStep> steps;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<TutorialsSystem> instance;
    Ref<BoardData> board;
    MatchesFinder matchesFinder;
    PossibleMatchesFinder possibleMatchesFinder;
    // What a step holds of the board, so that each is given back exactly once.
    std::optional<InputHold> betweenStepsHold;
    std::optional<InputHold> itemHold;
    std::optional<HintHold> hintHold;
    bool listensToStableBoard = false;
};
