#pragma once

#include <string>

#include "board/tiles/NormalTile.h"

class AbstractLoseCondition;

/// One goal of a level.
class AbstractWinCondition : public Component {
public:
    /// The goal reports that it is met.
    Event<> OnWinChecked;
    Event<> OnForceScoreUpdate;

    virtual bool Check() = 0;
    /// From 0 to 100.
    virtual int CalculateObjectiveProgress() const = 0;
    virtual void UpdateMinimumWinRequirement() = 0;
    virtual int GetObjectivesLeft() const { return 0; }
    virtual bool IsTargetTile(const NormalTile& /*tile*/) const { return false; }
    /// The colours that the level must have in play for this goal's sake.
    virtual std::vector<TileColorType> RequiredColors() const { return {}; }
    /// Counts the tile, if the goal counts tiles and this is one of them.
    virtual void UpdateTileDestroyPairs(NormalTile& /*tile*/) {}

    /// A paused goal counts but does not report.
    virtual void Pause(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }
    /// The moves or seconds that were left when the goal's score was reached; -1 until then.
    int CachedRemainingPlayAmount() const { return cachedRemainingPlayAmount; }

    virtual std::string GetWinString() const { return "UNUSED!!!"; }
    virtual std::string GetLoseReason() const { return {}; }
    virtual std::string GetObjectiveString() const { return {}; }
    virtual std::string GetShortObjectiveString(const AbstractLoseCondition& /*limit*/) const { return {}; }
    /// A short name for the kind of level, not meant for the player.
    virtual std::string GetLevelType(const AbstractLoseCondition& limit) const = 0;

    void RaiseOnWinChecked() { OnWinChecked.Raise(); }
    virtual void RaiseForceScoreUpdate() { OnForceScoreUpdate.Raise(); }

protected:
    int cachedRemainingPlayAmount = -1;

private:
    bool paused = true;
};
