/*
 * Describes classes at run time, so that objects can be read, written and copied field by field
 * through byte offsets, and types found by name. Each TypeInfo holds its own fields and methods
 * and passes the rest to its base, with toBase turning the object's address into that of its base
 * part. A class's Describe runs at the first lookup, so code that uses base, fields or methods
 * must go through Described first.
 */
#include "engine/types/TypeInfo.h"

#include <fmt/core.h>

#include <map>

namespace {

// Made on first use, because REGISTER_TYPE fills it from static initialisers in other source
// files, whose order is not fixed.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

std::string WithoutNamespaces(std::string_view name) {
    // Searched only up to the first '<', so that a "::" in template arguments does not count:
    // "a::Box<b::C>" gives "Box<b::C>".
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&), Component* (*create)(), Hooks hooks)
    : name(WithoutNamespaces(NameOfType(type))), describe(describe), create(create), hooks(hooks) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto type = Registry().find(name);
    return type == Registry().end() ? nullptr : type->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (Described().base && base->IsA(other)); }

std::vector<FieldAddress> TypeInfo::Fields(void* object) const {
    // Described has to run before the loop below, as it may be what fills `fields`.
    std::vector<FieldAddress> all = Described().base ? base->Fields(toBase(object)) : std::vector<FieldAddress>{};
    for (const FieldInfo& field : fields)
        all.push_back({field.name, field.type, static_cast<char*>(object) + field.offset});
    return all;
}

FieldAddress TypeInfo::FindField(void* object, std::string_view field) const {
    // Own fields are tried before the base's, so a field hides one of the same name further up.
    for (const FieldInfo& own : Described().fields) {
        if (own.name == field) return {own.name, own.type, static_cast<char*>(object) + own.offset};
    }
    return base ? base->FindField(toBase(object), field) : FieldAddress{};
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const MethodInfo& own : Described().methods) {
        if (own.name == method) return &own;
    }
    return base ? base->FindMethod(method) : nullptr;
}

void TypeInfo::Read(void* object, const Json& json, Reader& reader) const {
    // Goes by the members of the JSON, so a field that it leaves out keeps its value.
    for (const Json::Member& member : json.Members()) {
        reader.At(member.key, [&] {
            const FieldAddress field = FindField(object, member.key);
            if (!field && !reader.IgnoresUnknownFields()) reader.Fail(fmt::format("{} has no such field", name));
            // Outside data writes null for what it does not have.
            if (!field || (member.value.IsNull() && reader.IgnoresUnknownFields())) return;
            field.type->read(field.address, member.value, reader);
        });
    }
}

Json TypeInfo::Write(const void* object) const {
    Json json = Json::Object();
    for (const FieldAddress& field : Fields(const_cast<void*>(object)))
        json.Set(field.name, field.type->write(field.address));
    return json;
}

void TypeInfo::Copy(void* to, const void* from, const Remap& remap) const {
    if (Described().base) base->Copy(toBase(to), toBase(const_cast<void*>(from)), remap);
    for (const FieldInfo& field : fields) {
        field.type->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset, remap);
    }
}

void TypeInfo::SetBase(const TypeInfo& baseType, void* (*cast)(void*)) {
    base = &baseType;
    toBase = cast;
}

void TypeInfo::AddField(std::string_view field, const ValueType& type, std::ptrdiff_t offset) {
    fields.push_back({field, &type, offset});
}

void TypeInfo::AddMethod(const MethodInfo& method) { methods.push_back(method); }

bool TypeInfo::Register(std::string_view registeredName) {
    if (!registeredName.empty()) name = registeredName;
    // The registry keeps this address, so the object must stay where it is; TypeOf holds it in a
    // function's static.
    if (!Registry().emplace(name, this).second) throw std::logic_error("two classes are registered as " + name);
    return true;
}

const TypeInfo& TypeInfo::Described() const {
    // The pointer is cleared before the call, so Describe runs once, and a lookup made from within
    // it does not start it again.
    if (describe) std::exchange(describe, nullptr)(const_cast<TypeInfo&>(*this));
    return *this;
}
