/*
 * Carries one creature from its basket to the edge of the board. StealCarrot takes a board hold,
 * shows a model and starts Jump, which lands on the cell, drops the carrot, calls onSuccess and
 * passes on to RunAway. Run then switches the trigger on and moves along the row. The hold is
 * given back before OnFrimblyRunAwayFinished is raised, because the controller answers that event
 * by checking whether the board is stable.
 */
#include "features/creatures/carrots/FrimblyEffect.h"

#include "board/view/Match3BoardRenderer.h"
#include "core/visual/tools/BrimoraTools.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "features/kit/BoardArea.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(FrimblyEffect, Component);

namespace {

constexpr float runSecondsPerColumn = 0.16f;
constexpr float triggerOnAfterArrival = 0.3f;
constexpr float carrotFallSeconds = 0.5f;
constexpr float jumpDelay = 0.2f;
constexpr float jumpCurve = 0.5f;
constexpr float lifeAfterRun = 2;
/// A carrot this far from the left edge sends the creature to the right.
constexpr int lastColumnRunningRight = 2;

/// The place of a cell of the board, whether or not a cell stands there.
Vec3 WorldPositionOf(const Match3BoardPiece& known, BoardCoord position) {
    const Ref<Match3BoardRenderer> renderer = known.BoardRenderer();
    // Without a renderer the edge cannot be worked out, and the run stays at the known cell.
    if (!renderer) return known.WorldPosition();
    return renderer->Object().TransformPoint(Match3BoardRenderer::CellPosition(position));
}

}  // namespace

void FrimblyEffect::FrimblyFBX::Describe(TypeBuilder<FrimblyFBX>& type) {
    type.Field("direction", &FrimblyFBX::direction).Field("frimblyRoot", &FrimblyFBX::frimblyRoot);
}

void FrimblyEffect::Describe(TypeBuilder<FrimblyEffect>& type) {
    type.Field("frimblesFbxs", &FrimblyEffect::frimblesFbxs)
        .Field("carrotMoving", &FrimblyEffect::carrotMoving)
        .Field("trigger", &FrimblyEffect::trigger);
}

bool FrimblyEffect::IsRunning() const { return trigger && trigger->IsEnabled(); }

int FrimblyEffect::MaxLimitBoard() { return BoardArea::Current().LastColumn(); }

FrimblyEffect::FrimblyDirection FrimblyEffect::GetDirection(const Match3BoardPiece& from, const Match3BoardPiece& to) {
    // A target in the same column counts as left.
    return from.BoardPosition().col < to.BoardPosition().col ? FrimblyDirection::right : FrimblyDirection::left;
}

std::pair<float, float> FrimblyEffect::JumpOf(int distance) {
    // Distances share steps: 3 and 4 cells both take 0.6 seconds and swell to 1.8, and 5 or more
    // take 0.8 and swell to 2.
    if (distance <= 1) return {0.5f, 1.4f};
    if (distance == 2) return {0.5f, 1.6f};
    if (distance <= 4) return {0.6f, 1.8f};
    return {0.8f, 2};
}

void FrimblyEffect::OnWake() {
    // No model shows until StealCarrot picks one, and the trigger stays off so that the jump does
    // not touch tiles.
    for (const FrimblyFBX& model : frimblesFbxs) {
        if (model.frimblyRoot) model.frimblyRoot->SetActive(false);
    }
    if (trigger) trigger->SetEnabled(false);
}

// Frees the board if the creature dies early; after a finished run the hold is already empty and
// this does nothing.
void FrimblyEffect::OnDestroy() { runHold.reset(); }

void FrimblyEffect::Show(size_t index) {
    if (index >= frimblesFbxs.size()) return;
    // Hiding comes before showing, so that a call with the current index still ends with that
    // model visible.
    if (currentFrimbly < frimblesFbxs.size() && frimblesFbxs[currentFrimbly].frimblyRoot)
        frimblesFbxs[currentFrimbly].frimblyRoot->SetActive(false);
    currentFrimbly = index;
    if (frimblesFbxs[index].frimblyRoot) frimblesFbxs[index].frimblyRoot->SetActive(true);
}

void FrimblyEffect::Fire(std::string_view name) const {
    if (currentFrimbly >= frimblesFbxs.size() || !frimblesFbxs[currentFrimbly].frimblyRoot) return;
    if (const Ref<Animator> animator = frimblesFbxs[currentFrimbly].frimblyRoot->GetComponent<Animator>())
        animator->SetTrigger(name);
}

void FrimblyEffect::StealCarrot(Ref<Match3BoardPiece> from, Ref<Match3BoardPiece> to, int distance,
                                std::function<void(Match3BoardPiece&)> onSuccess) {
    if (!from || !to) return;
    // Taken at once, because the controller's own hold can end while this creature is still on its
    // way.
    runHold.emplace();
    const FrimblyDirection facing = GetDirection(*from, *to);
    for (size_t index = 0; index < frimblesFbxs.size(); ++index) {
        if (frimblesFbxs[index].direction == facing) {
            Show(index);
            break;
        }
    }
    StartRoutine(Jump(to, distance, std::move(onSuccess)));
}

Routine FrimblyEffect::Jump(Ref<Match3BoardPiece> to, int distance, std::function<void(Match3BoardPiece&)> onSuccess) {
    const auto [duration, swell] = JumpOf(distance);
    SoundManager::PlayInScene("frimble_jump");
    Fire("JumpStart");
    const Vec3 scale = Object().LocalScale();
    // The scale is read before the tween so that the second half can return to it. A jump of 0.5
    // seconds grows for 0.25 and shrinks for 0.25.
    Tween::On(this, duration / 2).LocalScale(scale * swell).Delay(0.1f).Then(duration / 2).LocalScale(scale);
    BrimoraTools::MoveTweenActionWithPath(Object(), to->WorldPosition(), duration, jumpCurve, jumpDelay, {});
    // The two waits add up to duration + 0.2, the same as the move with its delay, so the creature
    // has landed before the carrot drops.
    co_await Seconds{duration - 0.2f};
    Fire("JumpFinish");
    co_await Seconds{jumpDelay + 0.2f};

    if (carrotMoving) {
        // Detached with its world pose, so that it stays in place and no longer follows the
        // creature.
        carrotMoving->SetParent(nullptr, Keep::WorldPose);
        if (const Ref<Animator> fall = carrotMoving->GetComponent<Animator>()) fall->SetTrigger("FallCarrot");
    }
    co_await Seconds{carrotFallSeconds};
    // The cell may have gone during the waits. The real carrot is laid before the moving one is
    // destroyed, so that there is no gap between them.
    if (to && onSuccess) onSuccess(*to);
    if (carrotMoving) carrotMoving->Destroy();
    RunAway(to);
}

void FrimblyEffect::RunAway(Ref<Match3BoardPiece> carrotBp) {
    if (!carrotBp) {
        // Without a cell there is no row to run along, so the creature ends here, again giving up
        // its hold before the event.
        runHold.reset();
        OnFrimblyRunAwayFinished.Raise();
        Object().Destroy();
        return;
    }
    StartRoutine(Run(carrotBp));
}

Routine FrimblyEffect::Run(Ref<Match3BoardPiece> carrotBp) {
    SoundManager::PlayInScene("frimble_run");
    Fire("Run");
    if (trigger) trigger->SetEnabled(true);

    const BoardCoord carrotAt = carrotBp->BoardPosition();
    // Columns 0 to 2 run right and the others left. With a last column of 8, a carrot in column 2
    // gives a run of 6 columns.
    const bool goesRight = carrotAt.col <= lastColumnRunningRight;
    const int targetColumn = goesRight ? MaxLimitBoard() : MIN_LIMIT_BOARD;
    const FrimblyDirection facing = goesRight ? FrimblyDirection::right : FrimblyDirection::left;
    if (currentFrimbly < frimblesFbxs.size() && frimblesFbxs[currentFrimbly].direction != facing) {
        for (size_t index = 0; index < frimblesFbxs.size(); ++index) {
            if (index == currentFrimbly) continue;
            Show(index);
            // The model just shown has an animator of its own, which has not had the trigger fired
            // above.
            Fire("Run");
            break;
        }
    }

    const int columns = std::abs(targetColumn - carrotAt.col);
    // The time grows with the distance, which keeps the speed even: 6 columns take 0.96 seconds.
    const float runSeconds = static_cast<float>(columns) * runSecondsPerColumn;
    const Vec3 edge = WorldPositionOf(*carrotBp, {carrotAt.row, targetColumn});
    Tween::On(this, runSeconds).Position(edge).OnComplete(this, [this] {
        SoundManager::PlayInScene("frimble_destroy");
        Fire("FinalJump");
        // The 2 seconds leave time for the final jump, and for this routine to finish its 0.3
        // second wait before the object goes.
        Object().DestroyAfter(lifeAfterRun);
    });
    // The run ends by the clock, so that a creature that cannot reach its edge never holds the board.
    co_await Seconds{runSeconds + triggerOnAfterArrival};
    // Switched off before the hold ends, so that the creature touches no more tiles once the board
    // is free to settle.
    if (trigger) trigger->SetEnabled(false);
    runHold.reset();
    OnFrimblyRunAwayFinished.Raise();
}
