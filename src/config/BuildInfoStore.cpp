#include "config/BuildInfoStore.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/WorldState.h"

namespace Quarvel::Vantle::BuildTools::BuildInfo {
namespace {

Json Defaults() {
    return Json::Object({
        {"client.vantle.app.Id", "noid"},
        {"client.vantle.app.Name", "Unnamed"},
        {"client.vantle.app.EnvId", "DEV"},
        {"client.vantle.app.BuildConfiguration", ""},
        {"client.vantle.app.VersionId", "0.0.0"},
        {"client.vantle.app.BuildId", "0"},
        {"client.vantle.app.MinimumVersionId", "0.0.0"},
        {"client.vantle.app.MinimumBuildId", "0"},
        {"client.vantle.app.BranchId", "unknown"},
        {"client.vantle.app.CommitId", "unknown"},
    });
}

/// The file replaces the defaults wholesale; they stand only when it is missing or unreadable.
Json ParseOrDefaults(std::string_view text) {
    try {
        Json parsed = CreateFromJson(text);
        return parsed.IsObject() ? parsed : Defaults();
    } catch (const JsonError&) {
        return Defaults();
    }
}

/// A development build says so whatever file it was given, so that its developer tools stay in.
Json ForThisBuild(Json data) {
#ifdef QUILLARY_DEVELOPMENT
    data.Set("client.vantle.app.BuildConfiguration", "Debug");
    data.Set("client.vantle.app.EnvId", "DEV");
#endif
    return data;
}

struct Store {
    std::string fileContent = Resources::LoadText(fileName).value_or("");
    Json data = ForThisBuild(ParseOrDefaults(fileContent));
};

const Json* Find(std::string_view key) { return WorldState<Store>().data.Find(key); }

std::string TextOf(const Json& value) {
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.IsString() ? value.AsString() : value.Dump();
}

template <class T>
T RequireDefault(std::string_view key, std::optional<T> defaultValue) {
    if (!defaultValue) {
        throw Error(
            fmt::format("BuildInfoBase: Key [{0}] was not found, and default value was not set. It is best to add a "
                        "config element as default.",
                        key));
    }
    return std::move(*defaultValue);
}

}  // namespace

std::string GetString(std::string_view key, std::optional<std::string> defaultValue) {
    const Json* value = Find(key);
    if (!value) return RequireDefault(key, std::move(defaultValue));
    if (value->IsNull())
        throw Error(fmt::format("BuildInfoBase: Key [{0}] had a [null] value in the configuration", key));
    return TextOf(*value);
}

int GetInt(std::string_view key, int defaultValue) {
    const std::optional<int> number = Strings::ParseInt(GetString(key, std::to_string(defaultValue)));
    if (!number) throw Error(fmt::format("BuildInfoBase: Key [{0}] does not hold an integer", key));
    return *number;
}

bool GetBool(std::string_view key, bool defaultValue) {
    const Json* value = Find(key);
    return value ? value->AsBool() : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const Json* value = Find(key);
    return value ? value->AsFloat() : defaultValue;
}

const Json& GetAsObject(std::string_view key) {
    const Json* value = Find(key);
    if (!value) throw Error(fmt::format("GetAsObject: key [{0}])", key));
    return *value;
}

TextList GetEnumerable(std::string_view key, std::optional<TextList> defaultValue) {
    const Json* value = Find(key);
    return value ? ToEnumerable(*value) : RequireDefault(key, std::move(defaultValue));
}

std::map<std::string, Json> GetDictionary(std::string_view key) {
    std::map<std::string, Json> dictionary;
    for (const auto& [name, value] : GetAsObject(key).Members()) dictionary.emplace(name, value);
    return dictionary;
}

TextList ToEnumerable(const Json& value) {
    TextList texts;
    for (const Json& item : value.Items()) texts.push_back(TextOf(item));
    return texts;
}

Json CreateFromJson(std::string_view jsonText) { return Json::Parse(jsonText); }

void UpdateData(std::string_view jsonText) {
    const Json entries = CreateFromJson(jsonText);
    for (const auto& [key, value] : entries.Members()) WorldState<Store>().data.Set(key, value);
}

void UpdateData(const std::map<std::string, Json>& entries) {
    for (const auto& [key, value] : entries) WorldState<Store>().data.Set(key, value);
}

const std::string& FileContent() { return WorldState<Store>().fileContent; }

TaskEnumerator RefreshConfiguration() {
    co_yield TaskEnumeratorStatus::Active;
    co_return TaskEnumeratorStatus::Success;
}

void WriteLine(std::string_view tag, std::string_view message) { fmt::print("{}{}\n", tag, message); }

void LogInfo(std::string_view info) { Log::Info("{}", info); }

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo
