#pragma once

#include <string>
#include <vector>

/// Whether the game's own data is there and can be read, before anything is built from it.
namespace DataCheck {

inline constexpr char gameFirstScene[] = "Boot";
/// The splash's sky, which the window shows while the first scene loads.
inline constexpr char firstPicture[] = "night_sky";

/// What is missing or damaged, one line each; empty when the data is whole.
std::vector<std::string> Problems();
/// The scene to begin with: the game's first when its data is whole. Otherwise the problems are logged and the
/// player is told of them, on a screen of the game's own when that can still be drawn and in the device's own dialog
/// when not, and the game ends once the player has read it. Empty when there is no scene to load.
std::string FirstScene();
/// What is wrong with the tables that the game cannot be played without, one line each, naming the file and why.
std::vector<std::string> TableProblems();
/// Ends the start-up as `FirstScene` does when the data cannot be used: the problems are logged and named to the
/// player on the game's own screen.
void Refuse(const std::vector<std::string>& problems);
/// Whether the start-up found the data unusable.
bool HasFailed();
/// A text of the start-up, which cannot come from the data: the game carries its own copy.
std::string Text(std::string_view key);

}  // namespace DataCheck
