#pragma once

#include <string>
#include <vector>

/// A name of some content, found in the code or in a template.
struct Mention {
    std::string name;
    std::string place;
    /// The code adds to it, so it is only the start of a name.
    bool isPrefix = false;
};

namespace Mentions {

/// Literals handed to `Sound`, the constants of `SonvardEvents` that are used, and fields named "…Sound" or
/// "…SoundEvent", with their defaults.
std::vector<Mention> Sounds();

/// The ids that each `PooledSound` of the code tries, in order.
std::vector<std::vector<Mention>> PooledSounds();

/// Literals handed to the localisation, fields named "…localizationKey" or "…TextKey", and whatever starts with
/// "MENU_", "WIN_OBJECTIVE_" or "LOSE_OBJECTIVE_".
std::vector<Mention> TextKeys();

}  // namespace Mentions
