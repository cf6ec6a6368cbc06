#pragma once

#include <string>
#include <vector>

#include "bake/SourceTree.h"

/// Joins files of `KEY [[text]]` entries into the one resource that the game reads. Between entries, "#" starts a
/// comment. A malformed entry or a key given twice throws, naming the file and the line.
std::string JoinTexts(const std::vector<SourceFile>& files);
