#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time: `NAMED_ENUM(Side, Left, Right = 4);`.
/// A value, where one is given, is a decimal literal. Inside a class, use `NAMED_MEMBER_ENUM`.
#define NAMED_ENUM(Name, ...)                                                             \
    enum class Name { __VA_ARGS__ };                                                      \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)
#define NAMED_MEMBER_ENUM(Name, ...)                                                             \
    enum class Name { __VA_ARGS__ };                                                             \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    std::vector<Entry> entries;
};

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
