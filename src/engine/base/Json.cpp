/*
 * Holds JSON values, and reads and writes them through the nlohmann library. Parse feeds the
 * library's events to a JsonBuilder, which puts each value straight into its place in the tree and
 * keeps a stack of the open containers. Dump goes the other way, by copying the tree into a
 * library value. The kind of a Json tells which of its fields counts; booleans and whole numbers
 * share one. Typed readers throw JsonError on a wrong kind, while lookups by key or index give
 * null for what is absent, so that they can be chained.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

/// Carries values to and from the JSON library, which no other file needs to compile.
class JsonConverter {
public:
    using Foreign = nlohmann::ordered_json;

    static std::vector<Json>& ItemsOf(Json& value) { return value.items; }
    static std::vector<Json::Member>& MembersOf(Json& value) { return value.members; }

    static Foreign Export(const Json& value) {
        Foreign result;
        switch (value.kind) {
            case Json::Kind::Null: break;
            case Json::Kind::Bool: return value.integer != 0;
            case Json::Kind::Integer: return value.integer;
            case Json::Kind::Real: return value.real;
            case Json::Kind::String: return value.text;
            case Json::Kind::Array:
                // Set before the loop, so that an empty list is written as [] and not as null.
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

// Up to 200 containers may be open at once. Export and the comparison call themselves for each
// level, so this also bounds the stack they need for a parsed text.
constexpr int maxDepth = 200;

}  // namespace

/// Builds a value straight from the parser's events, in time and memory that grow with the text alone, and refuses a
/// text nested more deeply than anything of ours would be.
class JsonBuilder {
public:
    using Foreign = JsonConverter::Foreign;

    // Moves the tree out, so it can be asked for only once.
    Json Result() { return std::move(root); }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Foreign::number_integer_t value) { return Add(Json(static_cast<std::int64_t>(value))); }
    bool number_unsigned(Foreign::number_unsigned_t value) {
        // The parser reports whole numbers without a minus sign here. Those beyond the signed
        // range, from 9223372036854775808 on, become reals and may lose their last digits.
        if (std::in_range<std::int64_t>(value)) return Add(Json(static_cast<std::int64_t>(value)));
        return Add(Json(static_cast<double>(value)));
    }
    bool number_float(Foreign::number_float_t value, const Foreign::string_t&) { return Add(Json(value)); }
    bool string(Foreign::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Foreign::binary_t&) { return Add(Json()); }

    bool start_object(std::size_t) { return Open(Json::Object()); }
    // Only picks or makes the member, with null in it; the value comes with the next event, and
    // Slot finds it by the pending index.
    bool key(Foreign::string_t& name) {
        Frame& frame = open.back();
        std::vector<Json::Member>& members = JsonConverter::MembersOf(*frame.value);
        // A repeated member keeps its first place and takes the last value, as `Set` does.
        if (const std::optional<std::size_t> known = frame.Find(members, name)) {
            frame.pending = *known;
            return true;
        }
        frame.pending = members.size();
        // Must come before the push, since Index gives the new name the place members.size() and
        // the push moves the name away. The seventeenth member builds the index, and each later
        // one has to be entered too, because Find then looks nowhere else.
        if (!frame.keys.empty() || members.size() >= Frame::linearSearchLimit) frame.Index(members, name);
        members.push_back({std::move(name), Json()});
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        const std::string_view message = error.what();
        // Leaves out the library's bracketed error code at the front. Throwing ends the parse at
        // once, which is why Parse need not look at its result.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    struct Frame {
        /// Small objects, which are most of them, are searched in place; larger ones through an index.
        static constexpr std::size_t linearSearchLimit = 16;

        std::optional<std::size_t> Find(const std::vector<Json::Member>& members, const std::string& name) const {
            if (keys.empty()) {
                const auto member = std::ranges::find(members, name, &Json::Member::key);
                if (member == members.end()) return std::nullopt;
                return static_cast<std::size_t>(member - members.begin());
            }
            const auto known = keys.find(name);
            return known == keys.end() ? std::nullopt : std::optional(known->second);
        }

        void Index(const std::vector<Json::Member>& members, const std::string& name) {
            if (keys.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i) keys.emplace(members[i].key, i);
            }
            keys.emplace(name, members.size());
        }

        // Points into the parent's vector, or at the root. It stays valid because a container
        // grows only while its own frame is on top, and so never while a child is open.
        Json* value;
        std::unordered_map<std::string, std::size_t> keys;
        std::size_t pending = 0;
    };

    /// Where the next value goes: the pending member of an object, the end of an array, or the root.
    Json& Slot() {
        if (open.empty()) return root;
        Frame& frame = open.back();
        if (frame.value->IsObject()) return JsonConverter::MembersOf(*frame.value)[frame.pending].value;
        // Each call appends an item, so it must be called just once for a value.
        return JsonConverter::ItemsOf(*frame.value).emplace_back();
    }

    bool Add(Json value) {
        Slot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(open) >= maxDepth) throw JsonError("nested too deeply");
        Json& slot = Slot();
        slot = std::move(container);
        open.push_back({&slot, {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json root;
    std::vector<Frame> open;
};

namespace {

const char* NameOf(Json::Kind kind) {
    // Indexed by the kind, so the order must match that of Kind.
    constexpr const char* names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "an object"};
    return names[static_cast<int>(kind)];
}

const Json& Null() {
    // One lasting null, to which operator[] can return a reference.
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t integer) : kind(kind), integer(integer) {}
// By way of its shortest decimal form, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(0.0) {
    // Widened directly, 0.1f would become 0.10000000149011612.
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

// The argument is a finished copy before anything here changes, so a value can be assigned from a
// part of itself, as in v = v["a"]. The old contents leave with the argument.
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
    // Through Set, so of a repeated key the last value counts.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The last two flags refuse text after the value and skip comments.
    JsonConverter::Foreign::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.Result();
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character instead of throwing.
    // A negative indent puts everything on one line.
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
    // A real without a fraction passes as a whole number: 3.0 gives 3, while 3.5 falls through and
    // throws. The bound keeps the cast within 64 bits, whose limit is about 9.22e18.
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) < 9e18) return static_cast<std::int64_t>(real);
    Expect(Kind::Integer);
    return integer;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
    // Whole numbers are accepted too, though beyond 2^53 they may be rounded.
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

// At most one of the two is filled, so this is 0 for anything but a list or an object.
std::size_t Json::Size() const { return items.size() + members.size(); }

// Does not check the kind: a value that is no object has no members, and so finds nothing. The
// pointer holds until the members change.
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
    // A null turns into an object at its first member; any other kind throws.
    if (IsNull()) kind = Kind::Object;
    Expect(Kind::Object);
    const auto member = std::ranges::find(members, key, &Member::key);
    if (member != members.end()) return member->value = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    // This reference may dangle once another member is added or erased.
    return members.back().value;
}

Json& Json::Push(Json item) {
    if (IsNull()) kind = Kind::Array;
    Expect(Kind::Array);
    return items.emplace_back(std::move(item));
}

bool Json::Erase(std::string_view key) {
    // On a value that is no object this finds nothing, and the answer is false.
    const auto member = std::ranges::find(members, key, &Member::key);
    if (member == members.end()) return false;
    members.erase(member);
    return true;
}

bool Json::operator==(const Json& other) const {
    // Lets 1 equal 1.0. Two whole numbers are compared below instead, where no digits are lost to
    // rounding.
    if (IsNumber() && other.IsNumber() && kind != other.kind) return AsDouble() == other.AsDouble();
    // Members are compared in order, so objects with the same members in another order differ.
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}
