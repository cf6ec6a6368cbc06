/*
 * Counts the statues found and turns the count into the goal's texts, progress and win check. The
 * total starts as what the level's tokens ask for and is replaced when the spawn controller
 * reports how many were placed. After that, each finished reveal sends the number still hidden,
 * and the found count is worked out from it.
 */
#include "features/creatures/lions/WinCollectLions.h"

#include "board/level_text/LevelData.h"
#include "board/level_text/LevelGrammar.h"
#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "features/creatures/lions/LionsSpawnController.h"
#include "localisation/Localization.h"

REGISTER_TYPE(WinCollectLions, WinScore);

namespace {

/// Its total is what the level asks for, until the board is built and it is known how many found a place.
Ref<AbstractWinCondition> CreateWinCollectLions(SceneObject& object, const LevelData& level, const Token&) {
    double total = 0;
    for (const Token& special : level.SpecialObjects()) {
        if (special.Name() == "LionStatue") ++total;
        // LionsSpawnController(2, 1, 0) adds 3 and each LionStatue token adds 1, so the two
        // together give 4.
        for (int size = 0; size < 3 && special.Name() == "LionsSpawnController"; ++size) total += special.Int(size);
    }
    const Ref<WinCollectLions> goal = object.AddComponent<WinCollectLions>();
    goal->SetNumberTotal(TruncateToInt(total));
    return goal;
}

const GrammarEntry lionGoal{
    GoalRow{.rank = 14, .words = {"Lions("}, .match = GoalRow::Match::Contains, .create = CreateWinCollectLions}};

}  // namespace

std::string WinCollectLions::GetLoseReason() const {
    // With all statues found the level was lost for some other reason, so the general text is
    // used.
    if (currentNumber == totalNumber) return WinScore::GetLoseReason();
    return Localization::Format("LOSE_OBJECTIVE_LIONS", currentNumber, totalNumber);
}

std::string WinCollectLions::GetObjectiveString() const {
    return Localization::Format("WIN_OBJECTIVE_LIONS", totalNumber);
}

AssetRef<Sprite> WinCollectLions::GetThumbnail(int) const {
    return QuillaryAssetBundleManager::Instance()->GetAsset<Sprite>("tile_lion");
}

std::string WinCollectLions::GetNumberLeft(int) const {
    return fmt::format("{} / {}", std::min(currentNumber, totalNumber), totalNumber);
}

void WinCollectLions::OnWake() {
    WinScore::OnWake();
    LionsSpawnController::OnLionSpawnInit.Subscribe(this, &WinCollectLions::OnLionSpawnInit);
    LionsSpawnController::OnLionSpawnLionFound.Subscribe(this, &WinCollectLions::OnLionSpawnLionFound);
}

void WinCollectLions::OnLionSpawnInit(int count) {
    Log::Info("OnLionSpawnInit {}", count);
    totalNumber = count;
    RaiseOnStatusChanged(Vec3(0), 0);
}

void WinCollectLions::OnLionSpawnLionFound(int remaining, LayeredBoardPiece& cell) {
    Sound::Post(GameConstants::SonvardEvents::LionsCollect);
    // The exchange returns the count before this find. With a total of 3 and 1 remaining the count
    // becomes 2. If two reveals overlap and the first already brought the count to the total, the
    // second does not check for the win again.
    if (std::exchange(currentNumber, totalNumber - remaining) != totalNumber) CheckWin();
    RaiseOnStatusChanged(cell.WorldPosition(), 0);
}
