#include "engine/base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

/// Carries values to and from the JSON library, which no other file needs to compile.
class JsonConverter {
public:
    using Foreign = nlohmann::ordered_json;

    static Json Import(const Foreign& value) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
            return value.get<double>();
        }
        if (value.is_number_integer()) return value.get<std::int64_t>();
        if (value.is_number()) return value.get<double>();
        if (value.is_string()) return value.get<std::string>();
        Json result;
        if (value.is_array()) {
            result = Json::Array();
            for (const Foreign& item : value) result.items.push_back(Import(item));
        } else if (value.is_object()) {
            result = Json::Object();
            for (const auto& member : value.items()) result.members.push_back({member.key(), Import(member.value())});
        }
        return result;
    }

    static Foreign Export(const Json& value) {
        Foreign result;
        switch (value.kind) {
            case Json::Kind::Null: break;
            case Json::Kind::Bool: return value.integer != 0;
            case Json::Kind::Integer: return value.integer;
            case Json::Kind::Real: return value.real;
            case Json::Kind::String: return value.text;
            case Json::Kind::Array:
                result = Foreign::array();
                for (const Json& item : value.items) result.push_back(Export(item));
                break;
            case Json::Kind::Object:
                result = Foreign::object();
                for (const auto& [key, member] : value.members) result[key] = Export(member);
                break;
        }
        return result;
    }
};

namespace {

constexpr int maxDepth = 200;

const char* NameOf(Json::Kind kind) {
    constexpr const char* names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "an object"};
    return names[static_cast<int>(kind)];
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t integer) : kind(kind), integer(integer) {}
// By way of its shortest decimal form, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(0.0) {
    const std::string shortest = fmt::format("{}", value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), real);
}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, 0);
    array.items = items;
    return array;
}

Json Json::Object() { return {Kind::Object, 0}; }

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    using Foreign = JsonConverter::Foreign;
    const auto limitDepth = [](int depth, Foreign::parse_event_t, Foreign&) {
        if (depth > maxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return JsonConverter::Import(Foreign::parse(text, limitDepth, true, true));
    } catch (const Foreign::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    return JsonConverter::Export(*this).dump(indent, ' ', false, JsonConverter::Foreign::error_handler_t::replace);
}

void Json::Expect(Kind expected) const {
    if (kind != expected) throw JsonError(fmt::format("expected {}, found {}", NameOf(expected), NameOf(kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return integer != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) < 9e18) return static_cast<std::int64_t>(real);
    Expect(Kind::Integer);
    return integer;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    Expect(Kind::Real);
    return real;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return members;
}

std::size_t Json::Size() const { return items.size() + members.size(); }

const Json* Json::Find(std::string_view key) const {
    const auto member = std::ranges::find(members, key, &Member::key);
    return member == members.end() ? nullptr : &member->value;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : Null();
}

const Json& Json::operator[](std::size_t index) const { return index < items.size() ? items[index] : Null(); }

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) kind = Kind::Object;
    Expect(Kind::Object);
    const auto member = std::ranges::find(members, key, &Member::key);
    if (member != members.end()) return member->value = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

Json& Json::Push(Json item) {
    if (IsNull()) kind = Kind::Array;
    Expect(Kind::Array);
    return items.emplace_back(std::move(item));
}

bool Json::Erase(std::string_view key) {
    const auto member = std::ranges::find(members, key, &Member::key);
    if (member == members.end()) return false;
    members.erase(member);
    return true;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && kind != other.kind) return AsDouble() == other.AsDouble();
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}
