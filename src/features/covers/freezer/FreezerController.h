#pragma once

#include "engine/world/Component.h"

class FreezerTile;

/// Has one freezer spread after each move that destroyed none; the first freezer adds it to the conductor's object.
class FreezerController : public Component {
public:
    /// None in a level that has had no freezer.
    static Ref<FreezerController> Instance() { return instance; }

    const std::vector<Ref<FreezerTile>>& AllFreezers() const { return allFreezers; }
    void Add(FreezerTile& freezer);
    void Remove(const FreezerTile& freezer);
    /// Removes it, and spares the player this move's spread.
    void ReportDestroyed(const FreezerTile& freezer);

private:
    void OnWake() override;
    void OnNewMove();
    void OnPostStableBoard();
    Routine Spread();
    /// Going round from a random one: the first with an ordinary target, or else the last with a special one.
    Ref<FreezerTile> ChooseSpreader() const;

    static inline Ref<FreezerController> instance;

    std::vector<Ref<FreezerTile>> allFreezers;
    bool freezerDestroyedThisTurn = false;
    /// Moves whose spread is still due.
    int newMoveCounter = 0;
};
