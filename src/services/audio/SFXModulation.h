#pragma once

#include "engine/world/Component.h"

/// Tunes the sounds of combos and special tiles to the key that the music is in.
class SFXModulation : public Component {
public:
    static constexpr int homeKey = 1;
    static constexpr int threeSemiTonesDown = 2;
    static constexpr int eightSemiTonesDown = 3;

    static void Describe(TypeBuilder<SFXModulation>& type);

    /// Takes one of the keys above, and ignores any other value.
    void SFXMod(int modCounter) const;

private:
    std::vector<std::string> tunedEvents;
};
