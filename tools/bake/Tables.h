#pragma once

#include <map>
#include <string>

#include "bake/SourceTree.h"

/// The text of every data file, by id, from the sources in tables/ and levels/.
std::map<std::string, std::string> BakeDataFiles(const SourceTree& sources);
