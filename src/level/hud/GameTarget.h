#pragma once

#include <array>

#include "board/goals/WinConditionList.h"
#include "engine/tween/Tween.h"
#include "level/hud/GoalSlot.h"

class GameMovesLabel;

/// The objectives display: it counts the goals, and once they are met turns into the counter of the level's coins.
class GameTarget : public Component {
public:
    static void Describe(TypeBuilder<GameTarget>& type);

private:
    /// The shower of coins that stands for the moves left and the castle's stars.
    struct BonusCoinsProperties {
        static void Describe(TypeBuilder<BonusCoinsProperties>& type);

        int numCoins = 0;
        float delayBetweenCoinsCreation = 0;
        float coinsAnimationTime = 0;
        float valueTextAnimationTime = 0;
    };

    void OnStart() override;
    int NumSlotsInUse() const;
    void UpdateCondition(int index);
    void AnimateCondition(int index, const std::string& numberLeft);
    void UpdateWinConditions(Vec3 position, const Ref<Match3BoardPiece>& boardPiece, int index);
    /// A slot with a picture on its way is left for that picture to update.
    void RefreshUnflownSlots();
    void ShowObjectiveTrail(int index, Vec3 startPosition, const Ref<Match3BoardPiece>& boardPiece);
    void LeaveTrailBehind(SceneObject& trail) const;

    bool CheckAllObjectivesCompleted() const;
    void CheckShowCoins();
    void ShowCoins();
    Routine ShowLevelCompletedBanner();
    void OnPopoutTileObjective(const SceneObject& slot);
    void OnTileDestroyed(NormalTile& tile);
    void AnimateComboCoin(Vec3 boardPosition);
    void AnimateCoin(Vec3 position, float animationAlphaDelay, Callback onReceived = {});
    void UpdateCoinText() const;

    void HandleFreeFallFinished();
    void PlayBonus();
    void HandleCoinsTallyFinished() const;

    Vec3 ToHudPlane(Vec3 boardPosition) const;
    Tween FlyTo(const Ref<SceneObject>& flyer, const SceneObject& destination) const;
    void PlayAnim(const SceneObject& object, std::string_view stateName, Callback onFinished = {});

    Ref<Label> levelText;
    std::array<Ref<GoalSlot>, WinConditionList::maxSlots> slots;
    Ref<SceneObject> objectifTrailPrefab;
    Ref<SceneObject> coinTarget;
    Ref<SceneObject> coinImage;
    Ref<Label> coinText;
    Ref<SceneObject> movesTarget;
    float tweenFadeTarget = 0.3f;
    float tweenFadeTime = 0.2f;
    float tweenMovementTime = 1.2f;
    float tweenCoinDelay = 1;
    BonusCoinsProperties bonusCoinsProperties;

    Ref<GameMovesLabel> gameMovesLabel;
    std::array<bool, WinConditionList::maxSlots> isCompleted{};
    std::array<int, WinConditionList::maxSlots> picturesInFlight{};
    bool isGameStarted = false;
    bool isCoinShowed = false;
    int coinsAmount = 0;
    int numTriggerTilesAtWin = 0;
};
