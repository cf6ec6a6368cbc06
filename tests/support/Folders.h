#pragma once

#include <filesystem>

std::filesystem::path SourceFolder();
/// Holds the programs and the baked data.
std::filesystem::path BuildFolder();
