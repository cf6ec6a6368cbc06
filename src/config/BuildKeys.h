#pragma once

#include <fmt/format.h>

#include "config/BuildEnums.h"
#include "config/BuildInfoStore.h"
#include "engine/base/NamedEnum.h"

// What the named getters of the build configuration have in common.
namespace Quarvel::Vantle::BuildTools::BuildInfo {

/// A key that has an entry for every platform, which an entry for the target platform overrides.
class PlatformKey {
public:
    /// `{0}` in the format is the platform word.
    explicit PlatformKey(std::string_view format);
    /// `{0}` is the item, `{1}` the platform word and `{2}` the detail.
    PlatformKey(std::string_view format, ConfiguredItem item, std::string_view detail = {});

    bool Bool() const { return GetBool(specific, GetBool(general)); }
    int Int() const { return GetInt(specific, GetInt(general)); }
    /// Texts and lists need the general entry even when the platform has its own.
    std::string Text() const { return GetString(specific, GetString(general)); }
    TextList List() const { return GetEnumerable(specific, GetEnumerable(general)); }

private:
    std::string general;
    std::string specific;
};

/// The member of that name; `whenEmpty` for no name, and for an unknown one an error with the name in its `{0}`.
template <class Enum>
Enum RequireMember(const std::string& name, Enum whenEmpty, std::string_view errorFormat) {
    if (name.empty()) {
        return whenEmpty;
    }
    if (const std::optional<Enum> member = ParseEnum<Enum>(name)) {
        return *member;
    }
    throw Error(fmt::format(fmt::runtime(errorFormat), name));
}

/// The members that the list names, skipping unknown names.
template <class Enum>
std::vector<Enum> KnownMembers(const TextList& names) {
    std::vector<Enum> members;
    for (const std::string& name : names) {
        if (const std::optional<Enum> member = ParseEnum<Enum>(name)) {
            members.push_back(*member);
        }
    }
    return members;
}

}  // namespace Quarvel::Vantle::BuildTools::BuildInfo
