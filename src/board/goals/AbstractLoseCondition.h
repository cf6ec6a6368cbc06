#pragma once

#include <functional>
#include <string>

#include "engine/world/Component.h"

/// The limit of a level.
class AbstractLoseCondition : public Component {
public:
    /// The limit has been reached.
    Event<> OnLoseChecked;
    /// On every move spent, before the limit counts it.
    Event<> OnNewMove;
    /// Right after that. A handler may leave a routine in the argument, and the limit runs the last one left.
    Event<std::optional<Routine>&> OnNewMoveCoroutine;

    virtual bool Check() = 0;
    virtual void NewMove();
    virtual void Pause(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }
    /// The level has been won.
    virtual void DoWin() {}
    /// Whole moves or seconds; nothing for a limit that counts neither.
    virtual std::optional<int> RemainingPlayAmount() const { return std::nullopt; }

    virtual std::string GetString() const { return {}; }
    virtual std::string GetStringUnit() const { return {}; }
    virtual std::string GetStringValue() const { return {}; }
    /// The title of the lose panel.
    virtual std::string GetLoseString() const { return {}; }

    virtual int GetOffer(int /*packIndex*/) const { return 0; }
    virtual void AcceptOffer(int /*packIndex*/) {}

    void RaiseOnLoseChecked() { OnLoseChecked.Raise(); }
    void RaiseOnNewMove() { OnNewMove.Raise(); }

private:
    bool paused = true;
};

/// The limit of a level that names none.
class LoseFree : public AbstractLoseCondition {
public:
    bool Check() override { return false; }
    std::string GetString() const override { return "-"; }
};
