#pragma once

#include <string>

#include "engine/base/Json.h"

/// What the game would refuse of a table's values, refused when baking so that the build names the file, the row and
/// the reason. Each throws with the reason alone; the caller adds the place.
namespace TableChecks {

/// A row of a table, its attributes already texts.
void CheckRow(const std::string& table, const Json& row);
/// A record of the list `list` in a record file.
void CheckRecord(const std::string& list, const Json& record);

}  // namespace TableChecks
