/*
 * Runs one creature cell by cell in a straight line until its next step would leave the board,
 * then plays its exit and destroys it. StartMoving drives everything: at each cell
 * CheckCurrentPieceForObj destroys the tile, strips the cell or starts GetObjective, which
 * collects or eats a goal tile. Eating sets isEating, and the run waits while that flag is up. The
 * spawner must set currentPiece and moveDirection before OnStart, and must already have counted
 * the creature in the first cell's block count, because each step hands that count on to the next
 * cell.
 */
#include "features/creatures/frimbles/FrimbleFromPile.h"

#include <algorithm>

#include "board/grid/LayeredBoardPiece.h"
#include "board/tiles/NormalTile.h"
#include "board/tiles/TilesInteractionSystem.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "features/kit/DropTile.h"
#include "features/kit/WinDestroyTilesDrop.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(FrimbleFromPile, Component);

namespace {

// The slide between cells lasts this long for runs and jumps alike. A run waits exactly as long,
// while a jump waits jumpSeconds, so a jumper rests 0.3 seconds after it arrives.
constexpr float pileStepSeconds = 0.3f;
constexpr float jumpSeconds = 0.6f;
constexpr float mouthfulSeconds = 0.3f;
// Three mouthfuls of 0.3 seconds hold the creature on its cell for 0.9 seconds.
constexpr int mouthfuls = 3;
constexpr std::string_view runState = "frimble_run_test01";

}  // namespace

void FrimbleFromPile::Describe(TypeBuilder<FrimbleFromPile>& type) {
    type.Field("modelTransform", &FrimbleFromPile::modelTransform)
        .Field("frimbleAnimator", &FrimbleFromPile::frimbleAnimator)
        .Field("moveRight", &FrimbleFromPile::moveRight)
        .Field("boardTileLayer", &FrimbleFromPile::boardTileLayer)
        .Field("ortographicEffectsLayer", &FrimbleFromPile::ortographicEffectsLayer)
        .Field("eatSound", &FrimbleFromPile::eatSound)
        .Field("dropTileZOffset", &FrimbleFromPile::dropTileZOffset);
}

// The flag and the layer change together: the creature is drawn on the board tile layer while it
// eats and goes back to the effects layer afterwards.
void FrimbleFromPile::SetIsEating(bool value) {
    isEating = value;
    ChangeLayersRecursively(Object(), isEating ? boardTileLayer : ortographicEffectsLayer);
}

void FrimbleFromPile::ChangeLayersRecursively(SceneObject& trans, int layer) {
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(trans, layer);
}

void FrimbleFromPile::SetAnimBool(std::string_view name, bool value) {
    if (frimbleAnimator) frimbleAnimator->SetBool(name, value);
}

void FrimbleFromPile::SetAnimInt(std::string_view name, int value) {
    if (frimbleAnimator) frimbleAnimator->SetInteger(name, value);
}

void FrimbleFromPile::OnStart() {
    // Sideways travel is 0, a run; other directions are 1, a jump. The same number picks the sound
    // and the wait in StartMoving and is passed to the animator.
    runOrJump = moveDirection == LinkType::Right || moveDirection == LinkType::Left ? 0 : 1;
    StartRoutine(StartMoving());
}

// A missing cell counts as the end, so the run stops instead of following a null piece. On a board
// of 9 columns, column 8 facing right gives a next column of 9, which is outside.
bool FrimbleFromPile::EndOfPath() const {
    if (!currentPiece) return true;
    const BoardCoord next = currentPiece->BoardPosition() + OffsetOf(moveDirection);
    return next.row < 0 || next.col < 0 || next.row >= Match3BoardGameLogic::BoardNumRows() ||
           next.col >= Match3BoardGameLogic::BoardNumColumns();
}

Routine FrimbleFromPile::StartMoving() {
    if (moveDirection == LinkType::Left) moveRight = false;
    // The model is mirrored for leftward travel by a negative x scale, and its local x is set anew
    // to suit the flipped model.
    if (!moveRight && modelTransform) {
        modelTransform->SetLocalScale({-1, 1, 1});
        Vec3 at = modelTransform->LocalPosition();
        at.x = 0.32f;
        modelTransform->SetLocalPosition(at);
    }
    for (;;) {
        // The end is worked out first but acted on after the check, so the edge cell is cleared
        // like the others before the loop stops.
        const bool atEnd = EndOfPath();
        CheckCurrentPieceForObj();
        if (atEnd) break;
        while (isEating) co_await NextFrame{};
        SetAnimBool("Eat", false);
        const Ref<Match3BoardPiece> next = currentPiece->GetNeighbor(moveDirection);
        if (!next) {
            co_await NextFrame{};
            continue;
        }
        // Reserves the cell for the length of the step. FrimblePileTile::MoveFrimblePile passes
        // over reserved cells, so a pile does not choose this one to land on.
        next->willHaveSpecialTile = true;
        SetAnimInt("RunOrJump", runOrJump);
        Tween::On(this, pileStepSeconds).Position(next->WorldPosition());
        if (runOrJump == 1) {
            SoundManager::PlayInScene("frimble_jump", true);
            co_await Seconds{jumpSeconds};
        } else {
            SoundManager::PlayInScene("frimble_run", true);
            if (frimbleAnimator) frimbleAnimator->Play(runState, 0);
            co_await Seconds{pileStepSeconds};
        }
        // The creature changes cells after the wait, not when the slide begins. One block count is
        // taken from the old cell and one added to the new, so the total stays balanced and blocks
        // held by others are kept.
        next->willHaveSpecialTile = false;
        currentPiece->hasFrimble = false;
        currentPiece->SetBlockCount(currentPiece->BlockCount() - 1);
        currentPiece = next;
        currentPiece->hasFrimble = true;
        currentPiece->SetBlockCount(currentPiece->BlockCount() + 1);
    }
    while (isEating) co_await NextFrame{};
    // The exit clip follows the board's bottom row, whatever its height.
    const bool inBottomRow =
        currentPiece && currentPiece->BoardPosition().row == Match3BoardGameLogic::BoardNumRows() - 1;
    SetAnimBool(inBottomRow ? "ExitDown" : "ExitUp", true);
    SetAnimBool("Eat", false);
    co_await Seconds{0.2f};
    SoundManager::PlayInScene("frimble_destroy", false);
    // Gives back the last block count 0.2 seconds into the exit, while hasFrimble stays set for
    // another 1.2 seconds, until the clip has had its time.
    if (currentPiece) currentPiece->SetBlockCount(currentPiece->BlockCount() - 1);
    co_await Seconds{1.2f};
    if (currentPiece) currentPiece->hasFrimble = false;
    DestroyFrimble();
}

void FrimbleFromPile::CheckCurrentPieceForObj() {
    if (!currentPiece) return;
    const Ref<NormalTile> tile = currentPiece->Tile();
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    const Ref<WinDestroyTilesDrop> dropGoal =
        logic && logic->winConditions ? logic->winConditions->Get<WinDestroyTilesDrop>() : nullptr;
    // Tiles tagged as targets are handled against the drop goal's entries. Without such a goal
    // they fall through to the plain destroy below, like untagged tiles.
    if (dropGoal && tile && tile->HasTag(TilesInteractionTag::FrimbleTarget)) {
        for (const DestroyTilesPair& entry : dropGoal->destroyTiles) {
            if (!entry.type || entry.type->Class() != tile->Class()) {
                // A target whose class differs from the entry's is cleared, not collected.
                tile->Destroy();
            } else if (std::ranges::find(collectingTiles, tile) == collectingTiles.end()) {
                // Listed before the routine starts, so that a second entry of the same class, or a
                // later check, does not start another collection while the tile is still listed.
                collectingTiles.push_back(tile);
                StartRoutine(GetObjective(tile, dropGoal));
            }
        }
        return;
    }
    if (tile) {
        tile->Destroy();
        return;
    }
    // With no tile on it, a layered cell loses one layer and any other cell loses its cover.
    if (const auto layered = currentPiece.As<LayeredBoardPiece>()) {
        layered->SetNumLayers(layered->NumLayers() - 1);
    } else if (currentPiece) {
        currentPiece->RemoveCover();
    }
}

Routine FrimbleFromPile::GetObjective(Ref<NormalTile> tile, Ref<WinDestroyTilesDrop> goal) {
    // A tile that is moving, already being destroyed or dropping through an exit is left to finish
    // that on its own.
    if (!tile || tile->IsMoving() || tile->IsDestroying() || tile->IsBrimora()) co_return;
    if (const auto drop = tile.As<DropTile>(); drop && drop->IsDropping()) co_return;
    if (!tile->HasTag(TilesInteractionTag::FrimbleTarget)) {
        tile->Destroy();
        co_return;
    }
    const auto forget = [this, &tile] { std::erase(collectingTiles, tile); };
    if (goal && goal->objectiveWithFrimbles) {
        if (const auto drop = tile.As<DropTile>()) {
            // Gravity is switched off first, so the drop cannot fall away from the creature during
            // the mouthfuls.
            tile->SetGravityUpdateEnabled(false);
            SetIsEating(true);
            forget();
            tile->Object().SetPosition(tile->Object().Position() + dropTileZOffset);
            SetAnimBool("Eat", true);
            OnGlobalFrimbleFromPileStartEatingCake.Raise(*this);
            // The routine is started on the drop, not awaited, so its own sequence runs beside the
            // bites counted here.
            drop->StartRoutine(drop->StartCakeBeingEaten());
            for (int bite = 0; bite < mouthfuls; ++bite) {
                SoundManager::PlayInScene(eatSound, false);
                co_await Seconds{mouthfulSeconds};
            }
            SetIsEating(false);
            co_return;
        }
    }
    // This path does not set isEating, so the creature runs on while the tile flies to the goal.
    // The tile is tested again after the wait because it may be gone by then.
    co_await tile->ApplyTotalDestroyAndFlyToObjective(goal, false);
    forget();
    if (tile) tile->Object().Destroy();
}

void FrimbleFromPile::DestroyFrimble() {
    // Raised before the object is destroyed, so listeners still receive a live creature; the pile
    // uses this to count down its active ones.
    OnFrimbleFromPileDestroyed.Raise(*this);
    Object().Destroy();
}
