#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Malformed JSON, or a value asked for as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order; light enough for any header.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(Kind::Bool, value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    /// Throws `JsonError` with the line and column. Comments are allowed.
    static Json Parse(std::string_view text);
    /// Compact, or indented by that many spaces a level.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // These throw `JsonError` for another kind. A real number with no fraction counts as an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when there is no such member or item.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member and answers it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// A null value becomes an array first.
    Json& Push(Json item);
    bool Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonConverter;

    Json(Kind kind, std::int64_t integer);
    void Expect(Kind expected) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
