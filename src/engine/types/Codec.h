#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"
#include "engine/types/TypeInfo.h"

template <class T>
class TypeBuilder;
template <class T>
TypeInfo& TypeOf();

/// A class that lists its fields in `static void Describe(TypeBuilder<T>&)`.
template <class T>
concept Described = requires(TypeBuilder<T>& type) {
    T::Describe(type);
};

/// A value with a JSON form of its own making.
template <class T>
concept SelfCoded = requires(T value, const Json& json, Reader& reader) {
    value.ReadJson(json, reader);
    { value.ToJson() } -> std::same_as<Json>;
};

/// How values of one type are read from JSON, written to it, and copied with their object.
template <class T>
struct Codec;

/// Copies by assignment; for values that refer to no object.
template <class T>
struct PlainCopy {
    static void Copy(T& to, const T& from, const Remap&) { to = from; }
};

#define DECLARE_PLAIN_CODEC(T)                                        \
    template <>                                                       \
    struct Codec<T> : PlainCopy<T> {                                  \
        static void Read(T& value, const Json& json, Reader& reader); \
        static Json Write(const T& value);                            \
    }
DECLARE_PLAIN_CODEC(bool);
DECLARE_PLAIN_CODEC(int);
DECLARE_PLAIN_CODEC(std::int64_t);
DECLARE_PLAIN_CODEC(float);
DECLARE_PLAIN_CODEC(double);
DECLARE_PLAIN_CODEC(std::string);
DECLARE_PLAIN_CODEC(Json);
DECLARE_PLAIN_CODEC(Vec2);   // [x, y], or one number for both
DECLARE_PLAIN_CODEC(Vec3);   // [x, y, z], [x, y] keeping z, or one number for all
DECLARE_PLAIN_CODEC(Vec4);   // [x, y, z, w], or one number for all
DECLARE_PLAIN_CODEC(Quat);   // Euler angles [x, y, z], or one number for z
DECLARE_PLAIN_CODEC(Color);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
DECLARE_PLAIN_CODEC(Rect);   // [x, y, width, height]

namespace Detail {
int ReadEnum(const EnumTable& table, const Json& json, Reader& reader);
void ReadItems(const Json& json, Reader& reader, void* container, void* (*itemAt)(void*, std::size_t),
               const ValueType& type);
void ReadBindings(EventBase& event, const Json& json, Reader& reader, decltype(EventBase::Handler::call) call);
void CopyBindings(EventBase& to, const EventBase& from, const Remap& remap);
void CallBinding(const EventBase::Handler& handler, const Json& eventArgument);
}  // namespace Detail

template <class T>
inline constexpr ValueType valueTypeOf{
    [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Remap& remap) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

/// By name if it has names, and by number in any case.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> : PlainCopy<E> {
    static void Read(E& value, const Json& json, Reader& reader) {
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(Detail::ReadEnum(EnumTable::Of<E>(), json, reader));
        } else {
            value = static_cast<E>(json.AsInt());
        }
    }
    static Json Write(E value) {
        if constexpr (NamedEnum<E>) return EnumName(value);
        return static_cast<int>(value);
    }
};

template <SelfCoded T>
struct Codec<T> : PlainCopy<T> {
    static void Read(T& value, const Json& json, Reader& reader) { value.ReadJson(json, reader); }
    static Json Write(const T& value) { return value.ToJson(); }
};

template <Described T>
requires(!SelfCoded<T>) struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) { TypeOf<T>().Read(&value, json, reader); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const Remap& remap) { TypeOf<T>().Copy(&to, &from, remap); }
};

/// What vectors and arrays share.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const Json& json, Reader& reader) {
        if constexpr (requires { list.clear(); }) {
            list = List(json.Items().size());
        } else if (json.Items().size() != list.size()) {
            reader.Fail("expected " + std::to_string(list.size()) + " items");
        }
        const auto itemAt = [](void* items, std::size_t i) -> void* { return &(*static_cast<List*>(items))[i]; };
        Detail::ReadItems(json, reader, &list, itemAt, valueTypeOf<Item>);
    }
    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const Item& item : list) json.Push(Codec<Item>::Write(item));
        return json;
    }
    static void Copy(List& to, const List& from, const Remap& remap) {
        if constexpr (requires { to.clear(); }) to = List(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<Item>::Copy(to[i], from[i], remap);
    }
};
template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

/// Keyed by text, or by the names of an enumeration.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        map.clear();
        for (const Json::Member& member : json.Members()) {
            reader.At(member.key, [&] {
                Key key{};
                Codec<Key>::Read(key, member.key, reader);
                Codec<T>::Read(map[key], member.value, reader);
            });
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(Codec<Key>::Write(key).AsString(), Codec<T>::Write(value));
        return json;
    }
    static void Copy(Map& to, const Map& from, const Remap& remap) {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(to[key], value, remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        value.reset();
        if (!json.IsNull()) Codec<T>::Read(value.emplace(), json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        to.reset();
        if (from) Codec<T>::Copy(to.emplace(), *from, remap);
    }
};

/// A path within the template, or "@Name" for another template. It is written only for people to read.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, Reader& reader) {
        const auto accepts = [](Tracked& candidate) { return TrackedCast<T>(&candidate) != nullptr; };
        ref = json.IsNull() ? nullptr : reader.Resolve(json.AsString(), accepts, typeid(T)).template As<T>();
    }
    static Json Write(const Ref<T>& ref) { return ref ? Json(ref.template As<Tracked>()->DebugName()) : Json(); }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        Tracked* copy = from ? remap.Find(from.template As<Tracked>().Get()) : nullptr;
        to = copy ? Ref<Tracked>(copy).As<T>() : from;
    }
};

/// The asset's name, or the asset itself written in place.
template <std::derived_from<Asset> T>
struct Codec<AssetRef<T>> : PlainCopy<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Json& json, Reader& reader) {
        if constexpr (Described<T> || SelfCoded<T>) {
            if (json.IsObject()) return Codec<T>::Read(*(asset = std::make_shared<T>()), json, reader);
        }
        asset = json.IsNull() ? nullptr : Assets::Require<T>(json.AsString());
    }
    static Json Write(const AssetRef<T>& asset) { return asset ? Json(asset->Name()) : Json(); }
};

/// "Method", "Path.Method", {"target", "method", "argument"}, or a list of those.
/// Without an argument of its own, the method gets the event's if that is one plain value.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Json& json, Reader& reader) {
        Detail::ReadBindings(event, json, reader, [](const EventBase::Handler& handler, void* const* arguments) {
            if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...)) {
                Detail::CallBinding(handler, Json(*static_cast<std::remove_reference_t<Args>*>(arguments[0]))...);
            } else {
                Detail::CallBinding(handler, Json());
            }
        });
    }
    static Json Write(const Event<Args...>&) { return {}; }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const Remap& remap) {
        Detail::CopyBindings(to, from, remap);
    }
};

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads a record, list or plain value. Throws `ContentError`, which names `source` and the place.
template <class T>
T FromJson(const Json& json, std::string source = "JSON", UnknownFields unknownFields = UnknownFields::Ignore) {
    T value{};
    Reader reader(std::move(source), unknownFields);
    reader.At("", [&] { Codec<T>::Read(value, json, reader); });
    return value;
}

template <class T>
AssetRef<Asset> Detail::DecodeAsset(const AssetSource& source) {
    if constexpr (requires { T::Decode(source); }) {
        return T::Decode(source);
    } else {
        const AssetRef<T> asset = std::make_shared<T>();
        Reader reader(source.file);
        reader.At("", [&] { Codec<T>::Read(*asset, Json::Parse(source.bytes), reader); });
        return asset;
    }
}
