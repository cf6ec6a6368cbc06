/*
 * Reads the statues a level asks for, places them under vines once the board is set up, and
 * reveals each when no vines are left over it. Tokens only fill in counts and fixed spots on the
 * singleton; the placing waits for the board's event, since it needs the finished cells. The list
 * of hidden statues is the shared state: it keeps random statues from overlapping, is searched
 * whenever a cell loses its last layer, and its size is the number reported as still hidden.
 */
#include "features/creatures/lions/LionsSpawnController.h"

#include "board/goals/LoseMoves.h"
#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "board/level_text/LevelText.h"
#include "board/turn/Holds.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"
#include "content/QuillaryAssetBundleManager.h"
#include "features/creatures/lions/WinCollectLions.h"

REGISTER_TYPE(LionsSpawnController, Component);

namespace {

void CreateLionsSpawnController(BoardBuild&, const Token& token) {
    LionsSpawnController& controller = *LionsSpawnController::Instance();
    controller.numSmallLions = token.Int(0);
    controller.numMediumLions = token.Int(1);
    controller.numBigLions = token.Int(2);
}

void CreateStatue(BoardBuild&, const Token& token) {
    // The token gives the column before the row, while a BoardCoord is built from row and then
    // column.
    LionsSpawnController::Instance()->AddPrePlacedLion(token.Int(0), token.Int(1), token.Bool(2), token.Int(3));
}

void ValidateStatue(const LevelData& level, const Token& token) {
    const LionStatue& lion = *LionsSpawnController::GetPrefab(token.Int(3));
    // A turned statue covers its prefab's height across and its width down, so the two are swapped
    // before the bounds are checked.
    const int width = token.Bool(2) ? lion.height : lion.width, height = token.Bool(2) ? lion.width : lion.height;
    const BoardCoord corner{token.Int(1), token.Int(0)};
    // The range is that of the corner, not of the whole board: on 9 columns a statue 2 wide may
    // start in columns 0 to 7.
    if (!corner.IsValid(level.NumColumns() - width + 1, level.NumRows() - height + 1)) {
        throw LevelFormatError(fmt::format("the lion at {} does not lie on the board", corner.Label()));
    }
}

const GrammarEntry lionsSpawnControllerRow{
    ControllerRow{.name = "LionsSpawnController",
                  .arguments = {Argument::Integer, Argument::Integer, Argument::Integer},
                  .create = CreateLionsSpawnController}};
const GrammarEntry statueToken{
    ControllerRow{.name = "LionStatue",
                  .arguments = {Argument::Integer, Argument::Integer, Argument::Boolean, Argument::Integer},
                  .create = CreateStatue,
                  .validate = ValidateStatue}};

BoardData& Board() { return Match3BoardRenderer::Instance()->Board(); }

bool IsUnderVines(BoardCoord position) {
    // A position without a layered cell counts as not under vines, which also rules out rectangles
    // that reach over such positions.
    const Ref<LayeredBoardPiece> cell = Board().Find(position).As<LayeredBoardPiece>();
    return cell && cell->boardPieceType == LayeredBoardPiece::LayeredBoardPieceType::Vines && cell->NumLayers() > 0;
}

bool WasThatTheLastMove() {
    // A level that is limited by something other than moves gives null here, and so never has a
    // last move.
    const Ref<LoseMoves> limit = Match3BoardGameLogic::Instance()->loseConditions.As<LoseMoves>();
    return limit && limit->RemainingMoves() <= 0;
}

bool WillNextLionWin() {
    const WinConditionList& goals = *Match3BoardGameLogic::Instance()->winConditions;
    const Ref<WinCollectLions> lions = goals.Get<WinCollectLions>();
    // The goal's count rises only at the end of a reveal, so the statue now rising is still the
    // one left to find. Each other goal must already be met.
    return lions && lions->NumLionsLeftToFind() == 1 &&
           std::ranges::all_of(goals.WinConditions(), [&](const auto& goal) { return goal == lions || goal->Check(); });
}

}  // namespace

Ref<LionStatue> LionsSpawnController::GetPrefab(int size) {
    constexpr std::array names{"LionStatueSmall", "LionStatueMedium", "LionStatueBig"};
    if (size < 1 || size > std::ssize(names)) throw LevelFormatError(fmt::format("Lion size {0} not defined!", size));
    // This is the shared prefab's own component: read its sizes, but instantiate it before
    // changing anything.
    return QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(names[size - 1])->GetComponent<LionStatue>();
}

void LionsSpawnController::OnSingletonAwake() {
    AbstractBoardRenderer::OnBoardFinishedSetup.Subscribe(this, &LionsSpawnController::PlaceLions);
    LayeredBoardPiece::OnAllLayersDestroyed.Subscribe(this, &LionsSpawnController::OnAllLayersDestroyed);
}

void LionsSpawnController::PlaceLions() {
    // Placing happens once; a later setup event must not add the statues again.
    AbstractBoardRenderer::OnBoardFinishedSetup.UnsubscribeAll(this);
    for (const ValidPosition& spot : lionsToAdd) AddLion(spot);
    // Fixed statues go first, then the random ones from big to small, because a big one needs a
    // larger free rectangle and small ones could break up the space.
    PlaceAtRandom(3, numBigLions);
    PlaceAtRandom(2, numMediumLions);
    PlaceAtRandom(1, numSmallLions);
    // Raised after the last placement, so that the goal's total is what really lies on the board
    // and not what the level asked for.
    OnLionSpawnInit.Raise(static_cast<int>(lionsList.size()));
}

void LionsSpawnController::PlaceAtRandom(int size, int count) {
    for (; count > 0; --count) {
        const std::optional<ValidPosition> spot = FindAvailableSpot(size);
        // Nothing changes between tries, so once no spot is found the remaining ones of this size
        // are given up. The count in the warning is of those not placed.
        if (!spot)
            return Log::Warning("No more space for {} {}x{} lion statue", count, GetPrefab(size)->width,
                                GetPrefab(size)->height);
        AddLion(*spot);
    }
}

void LionsSpawnController::AddLion(const ValidPosition& spot) {
    const Ref<LionStatue> lion = Instantiate(GetPrefab(spot.size), Ref(Match3BoardRenderer::Instance()->Object()));
    lion->SetBoardPosition(spot.position);
    // Rotating swaps the instance's width and height, and the cover tests of later placements
    // depend on these.
    if (spot.horizontal) lion->Rotate();
    lion->Object().SetName(fmt::format("[{0},{1}] LionStatue", spot.position.row, spot.position.col));
    lionsList.push_back(lion);
}

std::optional<LionsSpawnController::ValidPosition> LionsSpawnController::FindAvailableSpot(int size) const {
    const LionStatue& shape = *GetPrefab(size);
    std::vector<ValidPosition> spots;
    for (const Ref<Match3BoardPiece>& cell : Board().Cells()) {
        const BoardCoord corner = cell->BoardPosition();
        if (IsSpotAvailable(corner, shape.width, shape.height)) spots.push_back({corner, false, size});
        if (IsSpotAvailable(corner, shape.height, shape.width)) spots.push_back({corner, true, size});
    }
    // Both ways of lying are listed for each corner, and one entry is drawn from all that fit.
    return spots.empty() ? std::nullopt : std::optional(Random::Pick(spots));
}

bool LionsSpawnController::IsSpotAvailable(BoardCoord corner, int width, int height) const {
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const BoardCoord cell = corner + BoardCoord{row, col};
            const auto liesThere = [&](const Ref<LionStatue>& lion) { return lion->IsOver(cell); };
            if (!IsUnderVines(cell) || std::ranges::any_of(lionsList, liesThere)) return false;
        }
    }
    return true;
}

bool LionsSpawnController::IsSpotCovered(const LionStatue& lion) {
    return std::ranges::any_of(Board().Cells(), [&](const Ref<Match3BoardPiece>& cell) {
        return lion.IsOver(cell->BoardPosition()) && IsUnderVines(cell->BoardPosition());
    });
}

void LionsSpawnController::OnAllLayersDestroyed(LayeredBoardPiece& cell) {
    // Goes from back to front, so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(lionsList) - 1; i >= 0; --i) {
        if (IsSpotCovered(*lionsList[i])) continue;
        StartRoutine(Reveal(lionsList[i], cell));
        // Taken off the list as its reveal starts, so that another cell cleared meanwhile cannot
        // start it again. The routine has its own reference and does not need the entry.
        lionsList.erase(lionsList.begin() + i);
    }
}

Routine LionsSpawnController::Reveal(Ref<LionStatue> lion, Ref<LayeredBoardPiece> cell) {
    // The level must not be lost, nor another move be spent, while the statue that decides it is still rising.
    std::vector<Hold> holds;
    if (WasThatTheLastMove()) {
        holds.push_back(BoardHold());
        Match3BoardGameLogic::Instance()->UnsettleBoard();
    }
    if (WillNextLionWin()) holds.push_back(InputHold());

    co_await lion->ShowFound();
    // The size already leaves out this statue and any other that is still rising.
    OnLionSpawnLionFound.Raise(static_cast<int>(lionsList.size()), *cell);
    lion->Object().Destroy();
}
