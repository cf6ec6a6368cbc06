#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/TaskEnumerator.h"
#include "engine/base/Json.h"

/// The build configuration: the map of dotted keys in "BuildInfo.json", read on first use.
namespace Quarvel::Vantle::BuildTools::BuildInfo {

inline constexpr char fileName[] = "BuildInfo.json";
/// Stands for every platform in a per-platform key.
inline constexpr char regionId[] = "default";

using TextList = std::vector<std::string>;

/// A key that is missing with no fallback, or whose value is unusable; a value of the wrong kind is a `JsonError`.
/// A fallback never hides a bad value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string GetString(std::string_view key, std::optional<std::string> defaultValue = std::nullopt);
int GetInt(std::string_view key, int defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);
float GetFloat(std::string_view key, float defaultValue = 0);
const Json& GetAsObject(std::string_view key);
TextList GetEnumerable(std::string_view key, std::optional<TextList> defaultValue = std::nullopt);
std::map<std::string, Json> GetDictionary(std::string_view key);
TextList ToEnumerable(const Json& value);
Json CreateFromJson(std::string_view jsonText);

/// Adds or replaces the given keys.
void UpdateData(std::string_view jsonText);
void UpdateData(const std::map<std::string, Json>& entries);

/// The text of the resource; empty when there is none.
const std::string& FileContent();

/// There is no remote configuration to fetch: one active step, then done.
TaskEnumerator RefreshConfiguration();

/// For development: one line on the console, and one in the log.
void WriteLine(std::string_view tag, std::string_view message);
void LogInfo(std::string_view info);

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo

namespace BuildInfo = Quarvel::Vantle::BuildTools::BuildInfo;
