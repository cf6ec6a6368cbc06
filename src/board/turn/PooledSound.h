#pragma once

#include <string_view>

/// A `SoundRow` handler that plays from the scene's `SoundManager`, and is silent while that lacks the sound:
/// `const SoundRow pops{BubbleTile::OnPop, PooledSound{.id = "bubble_pop_sfx", .randomPitch = true}};`
struct PooledSound {
    void operator()() const;

    std::string_view id;
    /// Tried when there is no sound of the first id.
    std::string_view secondId = {};
    /// Otherwise the plays of one frame are merged and spaced out.
    bool atOnce = false;
    bool randomPitch = false;
};
