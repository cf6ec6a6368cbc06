#pragma once

#include "engine/base/Event.h"

class PlayableController;

/// Holds the type of a controller's finish.
struct PlayableControllerDelegates {
    using PlayingFinishedEventHandler = Event<PlayableController&>;
};

/// A controller of media blocks that tells when none of its blocks plays any more.
class PlayableController {
public:
    /// Raised with the controller once none of its blocks plays, apart from those that repeat.
    virtual PlayableControllerDelegates::PlayingFinishedEventHandler& PlayingFinished() = 0;
    virtual bool IsPlaying() const = 0;

protected:
    ~PlayableController() = default;
};
