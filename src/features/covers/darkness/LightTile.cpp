/*
 * Keeps a count of burning turns for a lantern and turns it into light, flicker or darkness over
 * the cells in its range. New moves and the settling board lower the count, while a match beside
 * it, a hit, a freeze or a free fall puts it back to maxTurnsLit. Both ways meet in
 * SetTurnsLeftLit, which raises the events, covers or clears the cells and starts the routines
 * that change the look. Covering goes through the shared HalloweenDarknessController, and another
 * lit lantern can keep a cell clear after this one goes out.
 */
#include "features/covers/darkness/LightTile.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/grid/BoardData.h"
#include "board/turn/InGameSoundEventsHandler.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/turn/PooledSound.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "features/covers/darkness/HalloweenDarknessController.h"

REGISTER_TYPE(LightTile, NormalTile);

namespace {

const SoundRow lightUpSound{LightTile::OnGlobalLightTileLightUp, PooledSound{.id = "light_tile_light_up_sfx"}};
const SoundRow lightDownSound{LightTile::OnGlobalLightTileLightDown, PooledSound{.id = "light_tile_light_down_sfx"}};

// The renderers are optional, so one that is unset is passed over.
void LightShow(const Ref<Renderer>& renderer, bool show) {
    if (renderer) renderer->SetEnabled(show);
}

}  // namespace

void LightTile::Describe(TypeBuilder<LightTile>& type) {
    type.Field("rowsAffected", &LightTile::rowsAffected)
        .Field("columnsAffected", &LightTile::columnsAffected)
        .Field("useBoardList", &LightTile::useBoardList)
        .Field("BoardPiecesAffectedByLight", &LightTile::BoardPiecesAffectedByLight)
        .Field("alwaysLit", &LightTile::alwaysLit)
        .Field("maxTurnsLit", &LightTile::maxTurnsLit)
        .Field("flickeringAfterNumTurns", &LightTile::flickeringAfterNumTurns)
        .Field("lightAnimator", &LightTile::lightAnimator)
        .Field("lightSprite", &LightTile::lightSprite)
        .Field("glowSprite", &LightTile::glowSprite)
        .Field("glowRenderer", &LightTile::glowRenderer)
        .Field("sparksSystem1", &LightTile::sparksSystem1)
        .Field("sparksSystem2", &LightTile::sparksSystem2);
}

void LightTile::OnWake() {
    NormalTile::OnWake();
    neighbourListener = NeighbourMatchesListener::AddTo(*this);
    // Listening waits for InitAfterAttachedToBoard, when the tile has its place on the board.
    neighbourListener->listensOnStart = false;
    isLit = !alwaysLit;  // so that the first write shows the look
    SetIsLit(alwaysLit);
}

void LightTile::InitComponent() {
    NormalTile::InitComponent();
    if (lightAnimator) {
        for (const char* parameter : {"LightOn", "LightOff", "Flicker1", "Flicker2"})
            lightAnimator->SetBool(parameter, false);
    }
    neighbourListener->OnNeighborTileDestroy.Subscribe(this, &LightTile::HandleOnNeighborTileDestroy);
    ListenToTurns();
    if (alwaysLit && sparksSystem1) sparksSystem1->Play();
}

void LightTile::InitAfterAttachedToBoard() {
    NormalTile::InitAfterAttachedToBoard();
    neighbourListener->ListenNeighborMatches(true);
    ListenToTurns();
}

// The level's limit may be made after the lantern; whichever comes later subscribes.
void LightTile::ListenToTurns() {
    const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance();
    // The flag is set only once both objects are found, so a try that fails in InitComponent is
    // repeated on attaching, and one that succeeds is not. A second subscription would count every
    // move twice.
    if (isListeningToTurns || !logic || !logic->loseConditions) return;
    isListeningToTurns = true;
    logic->loseConditions->OnNewMove.Subscribe(this, &LightTile::HandleOnNewMove);
    Match3BoardGameLogic::OnStableBoard.Subscribe(this, &LightTile::HandleOnStableBoard);
    logic->OnFreeFall.OnEventRaised.Subscribe(this, &LightTile::HandleOnFreeFall);
}

void LightTile::OnDestroy() {
    if (neighbourListener) neighbourListener->OnNeighborTileDestroy.UnsubscribeAll(this);
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) {
        if (logic->loseConditions) logic->loseConditions->OnNewMove.UnsubscribeAll(this);
        logic->OnFreeFall.OnEventRaised.UnsubscribeAll(this);
    }
    // This event is static and does not depend on the logic instance, so it is released even when
    // that has gone.
    Match3BoardGameLogic::OnStableBoard.UnsubscribeAll(this);
    NormalTile::OnDestroy();
}

RuleEntry LightTile::DefaultRuleEntry() const {
    RuleEntry entry{Class().Kind(), TileColorType::None};
    entry.randomColor = false;
    entry.colorSelection = ColorSelectionMethod::ColorBased;
    return entry;
}

void LightTile::SetIsLit(bool value) {
    // SwitchOn and SwitchOff write the same value again a frame later; returning here keeps the
    // sparks from being started or stopped twice.
    if (isLit == value) return;
    isLit = value;
    LightShow(glowRenderer, value);
    if (!sparksSystem2) return;
    if (value) {
        sparksSystem2->Play();
    } else {
        sparksSystem2->Stop();
    }
}

// With maxTurnsLit 4 and flickeringAfterNumTurns 2, flickerFrom is 2: at 4 and 3 the lantern burns
// and clears its range, at 2 and 1 it flickers, at 0 it goes out. A negative value is ignored, so
// a lantern that is already out does not go out again with each further move.
void LightTile::SetTurnsLeftLit(int value) {
    if (value < 0) return;
    turnsLeftLit = value;
    if (value == 0) {
        OnGlobalLightTileLightDown.Raise(*this);
        // Must come before TryCreateDarkness, which refuses cells in the range of a lit lantern.
        // SwitchOff clears the flag too, but not before the next frame.
        SetIsLit(false);
        StartRoutine(SwitchOff());
        TryCreateDarkness();
    }
    if (value == maxTurnsLit) {
        // FireTile's burst passes over tiles that are not destructible; the flicker below sets
        // this back to true.
        isDestructible = false;
        OnGlobalLightTileLightUp.Raise(*this);
        if (sparksSystem1) sparksSystem1->Play();
        // The move that relit the lantern is forgotten, so the next stable board does not take a
        // turn from the fresh count.
        moveNum = 0;
    }
    const int flickerFrom = maxTurnsLit - flickeringAfterNumTurns;
    if (value != 0 && value <= flickerFrom) {
        isDestructible = true;
        ChangeFlashing();
    } else if (value > flickerFrom) {
        RemoveDarkness();
        StartRoutine(SwitchOn());
    }
}

// The offsets are relative to the lantern's own cell, which the defaults include: at row 3, column
// 5 they ask for rows 2 to 4 and columns 4 to 6. A lantern without a cell or board has an empty
// range. The hand-made list is returned as it is, so callers check its entries for null.
CellList LightTile::Range() const {
    if (useBoardList) return BoardPiecesAffectedByLight;
    CellList range;
    const Ref<Match3BoardPiece> own = BoardPiece();
    const Ref<BoardData> board = Board();
    if (!own || !board) return range;
    const BoardCoord place = own->BoardPosition();
    for (const int row : rowsAffected) {
        for (const int col : columnsAffected) {
            if (const Ref<Match3BoardPiece> piece = board->Find({place.row + row, place.col + col})) {
                range.push_back(piece);
            }
        }
    }
    return range;
}

bool LightTile::HasPieceInRange(const Match3BoardPiece& testPiece) const {
    return std::ranges::any_of(Range(), [&](const Ref<Match3BoardPiece>& piece) { return piece == &testPiece; });
}

bool LightTile::CanBeCoveredByDarkness(const Match3BoardPiece& piece) {
    const Ref<HalloweenDarknessController> controller = HalloweenDarknessController::instance;
    if (!controller) return true;
    // A lantern in flicker still counts as lit, since ChangeFlashing leaves isLit alone; its cells
    // stay clear until the count reaches 0.
    return std::ranges::none_of(controller->LightTiles(), [&](const Ref<LightTile>& lantern) {
        return lantern && lantern->HasPieceInRange(piece) && (lantern->IsLit() || lantern->alwaysLit);
    });
}

void LightTile::CoverPiece(const Match3BoardPiece& piece) {
    if (const Ref<HalloweenDarknessController> controller = HalloweenDarknessController::instance)
        controller->EnableDarkness(piece.BoardPosition().row, piece.BoardPosition().col);
}

void LightTile::RemoveFromPiece(const Match3BoardPiece& piece) {
    if (const Ref<HalloweenDarknessController> controller = HalloweenDarknessController::instance)
        controller->DisableDarkness(piece.BoardPosition().row, piece.BoardPosition().col);
}

void LightTile::TryCreateDarkness() {
    isCreatingDarkness = true;
    const Ref<HalloweenDarknessController> controller = HalloweenDarknessController::instance;
    for (const Ref<Match3BoardPiece>& piece : Range()) {
        if (!piece || !CanBeCoveredByDarkness(*piece)) continue;
        const BoardCoord place = piece->BoardPosition();
        // A cell that is already dark is not covered again, except with a hand-made list, where
        // the call is repeated regardless.
        if (useBoardList || !controller || !controller->PieceIsCovered(place.row, place.col)) CoverPiece(*piece);
    }
    isCreatingDarkness = false;
}

void LightTile::RemoveDarkness() {
    isRemovingDarkness = true;
    for (const Ref<Match3BoardPiece>& piece : Range()) {
        if (piece) RemoveFromPiece(*piece);
    }
    isRemovingDarkness = false;
}

Routine LightTile::SwitchOn() {
    // The look changes a frame after the count does, so lightState still holds the old state for
    // the rest of this frame.
    co_await NextFrame{};
    lightState = LightState::LightOn;
    SetIsLit(true);
    if (alwaysLit) co_return;
    LightShow(lightSprite, true);
    LightShow(glowSprite, true);
    if (!lightAnimator) co_return;
    lightAnimator->SetBool("LightOn", true);
    lightAnimator->SetBool("LightOff", false);
    lightAnimator->SetBool("Flicker1", false);
    lightAnimator->SetBool("Flicker2", false);
}

Routine LightTile::SwitchOff() {
    co_await NextFrame{};
    lightState = LightState::LightOff;
    SetIsLit(false);
    LightShow(lightSprite, false);
    LightShow(glowSprite, false);
    if (!lightAnimator) co_return;
    lightAnimator->SetBool("LightOn", false);
    lightAnimator->SetBool("LightOff", true);
    lightAnimator->SetBool("Flicker2", false);
}

// The first call starts Flicker1 and later ones Flicker2, told apart by lightState, which is
// therefore written last. With the defaults, 2 turns left show Flicker1 and 1 turn left shows
// Flicker2.
void LightTile::ChangeFlashing() {
    LightShow(glowSprite, false);
    if (lightState == LightState::Flashing) {
        if (lightAnimator) {
            lightAnimator->SetBool("Flicker1", false);
            lightAnimator->SetBool("Flicker2", true);
        }
        return;
    }
    LightShow(glowRenderer, false);
    if (lightAnimator) {
        lightAnimator->SetBool("LightOn", false);
        lightAnimator->SetBool("LightOff", false);
        lightAnimator->SetBool("Flicker1", true);
    }
    lightState = LightState::Flashing;
}

void LightTile::HandleOnNewMove() {
    if (alwaysLit || !canTurnOff) return;
    // The first move since the board settled is only noted, and HandleOnStableBoard takes its
    // turn. A further move before that takes one at once: three quick moves cost two turns here
    // and one on settling, three in all.
    if (++moveNum > 1) SetTurnsLeftLit(turnsLeftLit - 1);
}

void LightTile::HandleOnStableBoard() {
    // A board that settles without a counted move costs no turn. A lantern that is alwaysLit never
    // gets past this, as its moves are not counted.
    if (moveNum <= 0) return;
    moveNum = 0;
    SetTurnsLeftLit(turnsLeftLit - 1);
}

void LightTile::Relight() {
    // This asks for the state and not isLit, which is also true in flicker. With the defaults, a
    // match at 3 turns left adds nothing, while one at 2, 1 or 0 fills the count to 4.
    if (lightState == LightState::LightOn) return;
    SetIsLit(true);
    SetTurnsLeftLit(maxTurnsLit);
}

void LightTile::HandleOnNeighborTileDestroy(NeighbourMatchesListener& /*sender*/, Match3BoardPiece& /*neighbor*/,
                                            NormalTile& tile) {
    // Neighbours destroyed by anything but a match do not light it.
    if (tile.IsMatched()) Relight();
}

bool LightTile::PreDestroy() {
    Relight();
    return false;
}

bool LightTile::Freeze() {
    Relight();
    return false;
}

void LightTile::HandleOnFreeFall(const std::string& /*eventName*/) {
    // Nothing in this class sets it back, so moves cost no more turns from here on. Unlike
    // Relight, this fills the count even when the lantern is in LightOn.
    canTurnOff = false;
    SetIsLit(true);
    SetTurnsLeftLit(maxTurnsLit);
}
