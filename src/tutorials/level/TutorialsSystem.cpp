/*
 * Plays a level's tutorial from the front of the steps queue, one step at a time. OnWake builds
 * the first step from the component's own fields, and the start of the game shows it.
 * WaitForTapOrTime then polls the step until disableTutorial is set, by a tap or by the input
 * filter when it lets the wanted move through. After that PrepareNextStep removes the step, at
 * once after a tap or on a stable board after a move, and the next one starts. The optional holds
 * are taken with emplace and given back with reset, so each emplace needs its reset on the way
 * out.
 */
#include "tutorials/level/TutorialsSystem.h"

#include "board/input/CustomInput.h"
#include "board/input/TileSwitchInput.h"
#include "board/moves/PossibleMatchesController.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "tutorials/TutoStep.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(TutorialsSystem, Component);

namespace {

// The resources are tried before the asset bundle. The caller still checks for null and then shows
// no arrow.
Ref<SceneObject> MoveIndicator() {
    if (Loaded<SceneObject> shipped = Resources::Load<SceneObject>("Game/Prefabs/Movetile_Indicator")) return shipped;
    return QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("Movetile_Indicator");
}

}  // namespace

void TutorialsSystem::Describe(TypeBuilder<TutorialsSystem>& type) {
    type.Field("highlightObjects", &TutorialsSystem::highlightObjects)
        .Field("highlightEffect", &TutorialsSystem::highlightEffect)
        .Field("highlightEffectExtra", &TutorialsSystem::highlightEffectExtra)
        .Field("textKey", &TutorialsSystem::textKey)
        .Field("messagePosition", &TutorialsSystem::messagePosition)
        .Field("itemIdx", &TutorialsSystem::itemIdx)
        .Field("moveIndicatorAngle", &TutorialsSystem::moveIndicatorAngle)
        .Field("adjustTextToFit", &TutorialsSystem::adjustTextToFit);
}

void TutorialsSystem::OnWake() {
    instance = this;
    // With an item set, a list of fewer than two targets is replaced by two empty slots, and a
    // single entry is lost. Empty slots get no effect.
    if (itemIdx >= 0 && highlightObjects.size() < 2) highlightObjects.assign(2, nullptr);
    TutorialStep first;
    first.stepHighlightObjects = highlightObjects;
    first.stepHighlightEffect = highlightEffect;
    first.stepHighlightEffectExtra = highlightEffectExtra;
    first.stepTextKey = textKey;
    first.stepMessagePosition = messagePosition;
    first.stepItemIdx = itemIdx;
    first.stepPieceToMove = pieceToMove;
    first.stepPieceToMoveDestination = pieceToMoveDestination;
    first.stepMoveIndicatorAngle = moveIndicatorAngle;
    first.stepEffectsObjs = effectsObjs;
    first.stepMoveArrow = moveArrow;
    // Put in front, so the component's own step plays before those already in the queue.
    steps.push_front(std::move(first));
}

void TutorialsSystem::OnStart() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    if (!logic) return;
    board = &logic->Board();
    // The finders need the board before PrepareNextStep can use them. Without board logic, OnStart
    // returns early and the tutorial does not begin.
    matchesFinder = MatchesFinder(board);
    possibleMatchesFinder = PossibleMatchesFinder(board);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &TutorialsSystem::ShowTutorial);
}

TutorialStep* TutorialsSystem::CurrentStep() {
    if (steps.empty()) {
        Log::Error("Trying to access missing tutorial step");
        return nullptr;
    }
    return &steps.front();
}

void TutorialsSystem::ShowTutorial() {
    // Shown once only: a second OnStartGame would set up the same step again.
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &TutorialsSystem::ShowTutorial);
    RaiseTutorialStepStarting();
}

void TutorialsSystem::RaiseTutorialStepStarting() {
    TutorialStep* step = CurrentStep();
    if (!step) return;
    OnTutorialStepStarting.Raise();
    hintHold.emplace();
    // Without this, the next stable board would remove the new step while it is still being shown.
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &TutorialsSystem::PrepareNextStep);
    listensToStableBoard = false;
    // The lock taken between two steps is given back; the first step has none to give.
    betweenStepsHold.reset();
    RaiseOnTutorialActivateItems();
    step->SetupTutorialStep();
    if (step->UseItems() && step->gaveFreeItems) itemHold.emplace();
    TutorialHooks::OnTutorialShow.Raise();
    StartRoutine(WaitForTapOrTime());
}

void TutorialStep::SetupTutorialStep() {
    if (!UseItems()) {
        if (stepPieceToMove && stepPieceToMoveDestination) {
            if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance()) {
                // The filter holds a pointer to this step, so it must be gone before the step
                // leaves the queue. InputFilter removes it on the right move, OnDestroy when the
                // level is left earlier.
                input->InputFilter = [this](const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                                            TileMoveDirection direction) {
                    return InputFilter(selected, destination, direction);
                };
            }
            if (const Ref<SceneObject> original = MoveIndicator()) {
                stepMoveArrow = Instantiate(original, Placement{.parent = &stepPieceToMove->Object()});
                const Vec3 euler = stepMoveArrow->LocalEulerAngles();
                stepMoveArrow->SetLocalEulerAngles({euler.x, euler.y, stepMoveIndicatorAngle});
                stepMoveArrow->SetLocalPosition({0, 0, stepMoveArrow->LocalPosition().z});
            }
        } else {
            // With either piece missing there is no move to wait for, so a tap ends the step. The
            // same goes for an item step that gave no free items.
            justTap = true;
        }
    } else if (!gaveFreeItems) {
        justTap = true;
    }

    if (stepHighlightObjects.empty() || !stepHighlightEffect) return;
    // Runs parallel to the targets: a target without an effect keeps a null, which HideHighlights
    // skips.
    stepEffectsObjs.assign(stepHighlightObjects.size(), nullptr);
    for (size_t index = 0; index < stepHighlightObjects.size(); ++index) {
        const Ref<SceneObject>& target = stepHighlightObjects[index];
        if (!target) continue;
        // In an item step with four targets, 0 and 1 get the main effect, 2 and 3 the extra one.
        // In other steps all get the main effect.
        const Ref<SceneObject>& effect = index < 2 || !UseItems() ? stepHighlightEffect : stepHighlightEffectExtra;
        if (!effect) continue;
        const Ref<SceneObject> created = Instantiate(effect);
        // Read before the parent changes, because keeping the world pose may rewrite the local
        // scale. On the GameGUI layer the old local value is put back, so the effect scales with
        // its target.
        const Vec3 scale = created->LocalScale();
        created->SetParent(target, Keep::WorldPose);
        created->SetLocalPosition({0, 0, -1});
        if (created->Layer() == Layers::Named("GameGUI")) created->SetLocalScale(scale);
        stepEffectsObjs[index] = created;
    }
}

bool TutorialStep::InputFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                               TileMoveDirection direction) {
    // Once either piece is gone the wanted move is impossible, so every move is let through.
    if (!stepPieceToMove || !stepPieceToMoveDestination) return true;
    if (!selected || !selected->BoardPiece()) return false;
    const Ref<NormalTile> other = TutoStep::SwapPartner(*selected, destination, direction);
    const Ref<NormalTile> moved = stepPieceToMove->Tile();
    const Ref<NormalTile> target = stepPieceToMoveDestination->Tile();
    if (!moved || !target || !other) return false;
    // The swap counts from both ends: with A to be moved onto B, selecting A towards B or B
    // towards A passes, and A towards C is refused.
    if (!((selected == moved && other == target) || (selected == target && other == moved))) return false;
    Log::Info("Set disable on true for: {}", stepTextKey);
    // WaitForTapOrTime sees this flag at its next poll and finishes the step.
    disableTutorial = true;
    if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance()) input->InputFilter = nullptr;
    return true;
}

Routine TutorialsSystem::WaitForTapOrTime() {
    // Touches in the first half second are not looked at, so a short tap that closed the last step
    // does not close this one too. A move made meanwhile is kept in disableTutorial. No time limit
    // ends the loop after that.
    co_await Seconds{0.5f};
    while (true) {
        // Fetched anew each frame, since the queue may have changed while the routine was
        // suspended.
        TutorialStep* step = CurrentStep();
        if (!step) co_return;
        if (step->disableTutorial) break;
        if (step->justTap && CustomInput::TouchCount() > 0) {
            step->disableTutorial = true;
            break;
        }
        co_await NextFrame{};
    }
    TutorialStep& step = *CurrentStep();
    if (step.UseItems()) itemHold.reset();
    HideHighlights();
    RaiseOnTutorialStepFinished();
    // A tap leaves the board as it was, so the next step can follow at once, while a move must
    // first settle. PrepareNextStep may remove the step, so the reference must not be read after
    // it.
    if (step.justTap) {
        PrepareNextStep();
    } else {
        Match3BoardGameLogic::OnPostStableBoard.Subscribe(this, &TutorialsSystem::PrepareNextStep);
        listensToStableBoard = true;
    }
    if (steps.size() > 1) {
        betweenStepsHold.emplace();
        RaiseOnTutorialDeactivateItems();
    }
}

void TutorialsSystem::HideHighlights() {
    TutorialStep* step = CurrentStep();
    if (!step) return;
    for (const Ref<SceneObject>& effect : step->stepEffectsObjs) {
        if (effect) effect->Destroy();
    }
    if (step->stepMoveArrow) step->stepMoveArrow->Destroy();
    hintHold.reset();
    // A tap causes no move and so no stable board event of its own, so the hints are told
    // directly, after their hold is released.
    if (step->justTap) {
        if (const Ref<PossibleMatchesController> hints = PossibleMatchesController::Instance()) {
            hints->OnStableBoardEvent();
        }
    }
}

void TutorialsSystem::RaiseOnTutorialStepFinished() {
    TutorialStep* step = CurrentStep();
    if (!step) return;
    // Only an item step that is not ended by a tap stays silent.
    const bool announces = !step->UseItems() || step->justTap;
    // The finished step is still in front here, so steps[1] is the one that follows. A normal step
    // with an extra step behind it leaves its key untouched.
    if (step->tutorialType == TutorialStepType::Normal && steps.size() > 1 &&
        steps[1].tutorialType == TutorialStepType::ExtraStep) {
        if (announces) OnTutorialStepFinished.Raise();
        return;
    }
    const std::string key = analyticsEventPrefix + step->stepTextKey;
    // A missing key reads as 1, meaning not yet logged. The first finish writes 0, and later ones
    // with the same key skip the log.
    if (Preferences::GetInt(key, 1) != 0) {
        Log::Info("[Attribution] Firing Tutorial Event");
        Preferences::SetInt(key, 0);
    }
    if (announces) OnTutorialStepFinished.Raise();
}

void TutorialsSystem::PrepareNextStep() {
    // With neither a possible match nor a match on the board the step stays in front. After a move
    // the subscription is still there, so the next stable board tries again.
    if (possibleMatchesFinder.FindFirstPossibleMatch() || matchesFinder.FindMatches()) DequeueTutorialStep();
}

void TutorialsSystem::DequeueTutorialStep() {
    if (steps.empty()) return;
    steps.pop_front();
    if (!steps.empty()) {
        RaiseTutorialStepStarting();
        return;
    }
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &TutorialsSystem::PrepareNextStep);
    listensToStableBoard = false;
    // Raised once after the last step, whereas OnTutorialShow is raised for each step.
    TutorialHooks::OnTutorialHide.Raise();
}

// A level left in mid-step gives the board back as it found it.
void TutorialsSystem::OnDestroy() {
    Match3BoardGameLogic::OnPostStableBoard.Unsubscribe(this, &TutorialsSystem::PrepareNextStep);
    Match3BoardGameLogic::OnStartGame.Unsubscribe(this, &TutorialsSystem::ShowTutorial);
    // A front step with disableTutorial set has already removed its filter, and one without a
    // piece to move never installed one.
    if (!steps.empty() && !steps.front().disableTutorial && steps.front().stepPieceToMove) {
        if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance()) input->InputFilter = nullptr;
    }
}
