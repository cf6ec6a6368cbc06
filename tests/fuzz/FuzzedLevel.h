#pragma once

#include <cstddef>
#include <cstdint>

#include "board/level_text/LevelData.h"

/// A level from a fuzzer's bytes: one attribute a line, in the order layout, spawners, eligibleSpawners, maxColors,
/// win, lose, specials. Lines that are missing are empty.
LevelTexts FuzzedLevel(const std::uint8_t* data, std::size_t size);

/// Reads the game's baked data, and logs only errors, once for the whole run.
void PrepareFuzzing();
