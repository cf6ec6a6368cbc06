#pragma once

#include <cstdint>
#include <span>

#include "engine/world/Component.h"

/// A component that is advanced in the frame's animation phase while it is enabled.
///
/// One with nothing to pose may rest: the phase then passes it by, and the frames that it sat out are handed to
/// `PassTime` when it is woken or its clock is read, as many and as long as they were, so that it keeps the very
/// time that it would have had.
class Animated : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// `seconds` is game time.
    virtual void Animate(float seconds) = 0;

    static void AnimateAll();

protected:
    /// From inside `Animate`: until `Stir`, each frame would only pass time.
    void Rest();
    /// Hands over the time owed, and has the animation phase call `Animate` again from its next turn on.
    void Stir();
    /// Hands over the time owed, for a clock that is about to be read.
    void CatchUp() const;
    /// What `Animate` would have done while resting, for each of these frames in turn.
    virtual void PassTime(std::span<const float> /*frameSeconds*/) const {}

private:
    friend struct AnimatedList;

    bool isListed = false;
    bool isResting = false;
    /// Its place in the list, which is also its turn in the phase.
    std::size_t listedAt = 0;
    /// The first frame of the phase whose time it has not yet been handed.
    mutable std::uint64_t owedFrom = 0;
};
