/*
 * Separates the chance of a spawn from the moment it happens. A new move first banks a spawn by
 * chance in `queueCount`, then may hand one banked spawn to the base class's list, so spawns that
 * the restrictions hold up are kept for later moves. Between moves, frames add up the elapsed time
 * and run the cooldown down while the clock runs.
 */
#include "features/kit/CooldownTileSpawnController.h"

#include "board/goals/AbstractLoseCondition.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(CooldownTileSpawnController, TileSpawnController);

void CooldownTileSpawnController::Describe(TypeBuilder<CooldownTileSpawnController>& type) {
    type.Field("minCooldown", &CooldownTileSpawnController::minCooldown)
        .Field("maxCooldown", &CooldownTileSpawnController::maxCooldown)
        .Field("movesSinceStartDelay", &CooldownTileSpawnController::movesSinceStartDelay)
        .Field("movesSinceStartDelayLimit", &CooldownTileSpawnController::movesSinceStartDelayLimit);
}

void CooldownTileSpawnController::OnStart() {
    TileSpawnController::OnStart();
    levelLoseType->OnNewMove.Subscribe(this, &CooldownTileSpawnController::HandleOnNewMove);
    Match3BoardGameLogic& logic = *Match3BoardGameLogic::Instance();
    for (GameObjectEvent* pending : {&logic.OnLosePending, &logic.OnWinPending}) {
        pending->OnEventRaised.Subscribe(this, &TileSpawnController::HandleOnEndGamePending);
    }
}

void CooldownTileSpawnController::OnFrame() {
    if (!IsClockRunning()) return;
    timeWithoutSpawnSinceStart += Time::Delta();
    // This can go below zero. The next `BankSpawn` brings it back to zero before a release adds a
    // new cooldown, which would otherwise come out too short.
    cooldown -= Time::Delta();
}

void CooldownTileSpawnController::HandleOnNewMove() {
    if (Match3BoardGameLogic::Instance()->IsGameOver()) return;
    BankSpawn();
    ReleaseSpawn();
}

void CooldownTileSpawnController::BankSpawn() {
    cooldown = std::max(0.0f, cooldown - 1);
    if (CheckSpawnProbability()) ++queueCount;
}

void CooldownTileSpawnController::ReleaseSpawn() {
    if (IsSpawnDue()) {
        AddToImmediateSpawnList();
    } else {
        CountMoveWithoutSpawn();
    }
}

void CooldownTileSpawnController::AddToImmediateSpawnList() {
    TileSpawnController::AddToImmediateSpawnList();
    --queueCount;
    // Added to what is left, since a necessity may release a spawn during a cooldown: 3 left and 4
    // drawn make 7. `Range` leaves out its upper integer, hence the + 1.
    cooldown += static_cast<float>(Random::Range(minCooldown, maxCooldown + 1));
}

bool CooldownTileSpawnController::CheckSpawnProbability() const {
    // The draw lies between 0 and 99.99, so a probability of 0 never passes and one of 100 always
    // does.
    return Random::Range(0.0f, 99.99f) < spawnProbability;
}

std::optional<float> CooldownTileSpawnController::SinceStart() const {
    // Neither count is set back at a release, so a delay that has passed stays passed.
    return InLevelUnit(movesWithoutSpawnSinceStart, timeWithoutSpawnSinceStart);
}

bool CooldownTileSpawnController::CheckNecessities() const {
    return IsPast(SinceStart(), movesSinceStartDelayLimit) || AnyConditionHolds(ConditionType::Necessity);
}

bool CooldownTileSpawnController::CheckRestrictions() const {
    return IsShortOf(SinceStart(), movesSinceStartDelay) || cooldown > 0 || IsFull() ||
           AnyConditionHolds(ConditionType::Restriction);
}
