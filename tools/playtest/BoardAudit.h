#pragma once

#include "playtest/Playtest.h"

/// Checks, between two turns, what must be true of any board at rest.
class BoardAudit : public Tracked {
public:
    BoardAudit();

    /// Throws, listing all that is wrong.
    void Check() const;

private:
    /// A reshuffle may leave a run standing, until the next runs are destroyed.
    bool wasReshuffled = false;
};
