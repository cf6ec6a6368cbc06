/*
 * Reads engine values from JSON and writes them back: numbers, text, vectors, colours,
 * enumerations, and the parts of the list and event codecs that need no template parameter. A
 * failed check calls the reader's Fail, which throws, so the code after it sees only input that
 * passed. An event binding is resolved to a component and method when read, kept as a Binding in
 * the handler's closure, pointed at copied components by CopyBindings, and unpacked by CallBinding
 * when the event fires.
 */
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/types/TypeBuilder.h"

namespace {

/// Reads between `least` and all of the vector's numbers, or one number that stands for them all.
template <class Vector>
void ReadNumbers(Vector& vector, const Json& json, Reader& reader, int least = Vector::length()) {
    if (json.IsNumber()) {
        vector = Vector(json.AsFloat());
        return;
    }
    const int count = static_cast<int>(json.Items().size());
    // Fail throws, so the loop never writes past the vector. A list shorter than the vector leaves
    // the rest alone: with `least` 2, [5, 6] read into (1, 2, 3) gives (5, 6, 3).
    if (count < least || count > Vector::length()) reader.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < count; ++i) vector[i] = json.Items()[i].AsFloat();
}

// What a bound handler carries in its closure. The argument stays as JSON and is decoded anew on
// each call of the method; null means that none was given.
struct Binding {
    const MethodInfo* method;
    Json argument;
};

void ReadBinding(EventBase& event, const Json& json, Reader& reader, decltype(EventBase::Handler::call) call) {
    std::string target, method;
    if (json.IsString()) {
        const std::size_t dot = json.AsString().rfind('.');
        // Splits at the last dot: "Door.Left.Open" gives target "Door.Left" and method "Open".
        // Without a dot, npos + 1 wraps to 0 and the whole text is the method.
        method = json.AsString().substr(dot + 1);
        if (dot != std::string::npos) target = json.AsString().substr(0, dot);
    } else {
        for (const auto& [key, value] : json.Members()) {
            // Refused even by a reader that ignores unknown fields elsewhere.
            if (key != "target" && key != "method" && key != "argument") reader.Fail("a binding has no " + key);
        }
        method = json["method"].AsString();
        if (json.Contains("target")) target = json["target"].AsString();
    }
    const Reader::BoundMethod bound = reader.ResolveMethod(target, method);
    event.Add({.owner = Watch(bound.target),
               .call = call,
               .closure = std::make_shared<Binding>(Binding{bound.method, json["argument"]}),
               .isBinding = true});
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
void Codec<int>::Read(int& value, const Json& json, Reader&) { value = json.AsInt(); }
void Codec<std::int64_t>::Read(std::int64_t& value, const Json& json, Reader&) { value = json.AsInt64(); }
void Codec<float>::Read(float& value, const Json& json, Reader&) { value = json.AsFloat(); }
void Codec<double>::Read(double& value, const Json& json, Reader&) { value = json.AsDouble(); }
void Codec<std::string>::Read(std::string& value, const Json& json, Reader&) { value = json.AsString(); }
void Codec<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }
void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader) { ReadNumbers(value, json, reader); }
void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader) { ReadNumbers(value, json, reader, 2); }
void Codec<Vec4>::Read(Vec4& value, const Json& json, Reader& reader) { ReadNumbers(value, json, reader); }

void Codec<Quat>::Read(Quat& value, const Json& json, Reader& reader) {
    Vec3 angles{0};
    ReadNumbers(angles, json, reader);
    // A single number has filled all three angles, so only z is kept: 90 becomes (0, 0, 90).
    value = FromEuler(json.IsNumber() ? Vec3(0, 0, angles.z) : angles);
}

void Codec<Color>::Read(Color& value, const Json& json, Reader& reader) {
    if (json.IsString()) {
        const std::optional<Color> color = Color::Parse(json.AsString());
        if (!color) reader.Fail(fmt::format("\"{}\" is not a colour", json.AsString()));
        value = *color;
        return;
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] is opaque. One number fills all four channels, alpha
    // included.
    Vec4 channels{1};
    ReadNumbers(channels, json, reader, 3);
    value = {channels.r, channels.g, channels.b, channels.a};
}

void Codec<Rect>::Read(Rect& value, const Json& json, Reader& reader) {
    Vec4 numbers{0};
    ReadNumbers(numbers, json, reader);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Json Codec<bool>::Write(const bool& value) { return value; }
Json Codec<int>::Write(const int& value) { return value; }
Json Codec<std::int64_t>::Write(const std::int64_t& value) { return value; }
Json Codec<float>::Write(const float& value) { return value; }
Json Codec<double>::Write(const double& value) { return value; }
Json Codec<std::string>::Write(const std::string& value) { return value; }
Json Codec<Json>::Write(const Json& value) { return value; }
Json Codec<Vec2>::Write(const Vec2& value) { return Json::Array({value.x, value.y}); }
Json Codec<Vec3>::Write(const Vec3& value) { return Json::Array({value.x, value.y, value.z}); }
Json Codec<Vec4>::Write(const Vec4& value) { return Json::Array({value.x, value.y, value.z, value.w}); }
Json Codec<Quat>::Write(const Quat& value) { return ToJson(ToEuler(value)); }
Json Codec<Color>::Write(const Color& value) { return Json::Array({value.r, value.g, value.b, value.a}); }
Json Codec<Rect>::Write(const Rect& value) { return Json::Array({value.x, value.y, value.width, value.height}); }

int Detail::ReadEnum(const EnumTable& table, const Json& json, Reader& reader) {
    if (!json.IsString()) return json.AsInt();
    if (const std::optional<int> value = table.ValueOf(json.AsString(), true)) return *value;
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) names.push_back(entry.name);
    reader.Fail(fmt::format("\"{}\" is none of {}", json.AsString(), Strings::Join(names, ", ")));
}

void Detail::ReadItems(const Json& json, Reader& reader, void* container, void* (*itemAt)(void*, std::size_t),
                       const ValueType& type) {
    for (std::size_t i = 0; i < json.Size(); ++i) {
        // The caller must have sized the container to json.Size() items, as ListCodec does. The
        // index becomes a step of the place, such as "steps/2".
        reader.At(std::to_string(i), [&] { type.read(itemAt(container, i), json[i], reader); });
    }
}

void Detail::ReadBindings(EventBase& event, const Json& json, Reader& reader, decltype(EventBase::Handler::call) call) {
    // Cleared first, so that reading again does not add the same bindings twice.
    event.Clear();
    if (json.IsArray()) {
        for (const Json& binding : json.Items()) ReadBinding(event, binding, reader, call);
    } else if (!json.IsNull()) {
        ReadBinding(event, json, reader, call);
    }
}

void Detail::CopyBindings(EventBase& to, const EventBase& from, const Remap& remap) {
    for (EventBase::Handler& binding : from.Bindings()) {
        // An owner that was copied along gives way to its copy; any other stays, so the copied
        // event still calls the same outside component.
        if (Tracked* copy = remap.Find(binding.owner.Get())) binding.owner = Watch(copy);
        to.Add(std::move(binding));
    }
}

void Detail::CallBinding(const EventBase::Handler& handler, const Json& eventArgument) {
    // The casts are unchecked: the handler must come from ReadBinding and its owner must still
    // exist. The binding's own argument wins: with 3 written there and 5 from the event, the
    // method gets 3.
    const auto& [method, argument] = *static_cast<const Binding*>(handler.closure.get());
    method->call(static_cast<Component&>(*handler.owner.Get()), method->pointer,
                 argument.IsNull() ? eventArgument : argument);
}
