#pragma once

#include "engine/world/Component.h"

/// The limit of a level.
class AbstractLoseCondition : public Component {
public:
    /// The limit has been reached.
    Event<> OnLoseChecked;
    /// On every move spent, before the limit counts it.
    Event<> OnNewMove;

    virtual bool Check() = 0;
    virtual void NewMove() { OnNewMove.Raise(); }
    virtual void Pause(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }
    /// The level has been won.
    virtual void DoWin() {}

private:
    bool paused = true;
};

/// The limit of a level that names none.
class LoseFree : public AbstractLoseCondition {
public:
    bool Check() override { return false; }
};
