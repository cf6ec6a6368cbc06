#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/Reader.h"

/// What can be done with a value of one C++ type without knowing the type; there is one per type.
struct ValueType {
    void (*read)(void* value, const Json& json, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    std::ptrdiff_t offset;
};

/// A method that messages, buttons, clip events and delayed calls can name. It takes one argument or none.
struct MethodInfo {
    std::string_view name;
    void (*call)(Component& self, const EventBase::MethodKey& pointer, const Json& argument);
    EventBase::MethodKey pointer;
};

/// One field of one object.
struct FieldAddress {
    std::string_view name;
    const ValueType* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

/// A class's description of itself: name, base, fields and methods. `TypeOf<T>()` gives it.
class TypeInfo {
public:
    /// Which of the hooks that are called all the time a component class has.
    struct Hooks {
        bool frame = false, lateFrame = false, fixedStep = false, trigger = false;
    };

    TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&), Component* (*create)(), Hooks hooks);

    /// A registered component class; null if there is none of that name.
    static const TypeInfo* Find(std::string_view name);

    /// Without namespaces, unless it was registered under another.
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    bool IsA(const TypeInfo& other) const;
    bool CanCreate() const { return create != nullptr; }
    Hooks GetHooks() const { return hooks; }

    // These cover the base classes too; `object` points at an object of exactly this class.
    std::vector<FieldAddress> Fields(void* object) const;
    FieldAddress FindField(void* object, std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    void Read(void* object, const Json& json, Reader& reader) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const Remap& remap) const;

    // For `TypeBuilder` and `REGISTER_TYPE`.
    void SetBase(const TypeInfo& baseType, void* (*cast)(void*));
    void AddField(std::string_view field, const ValueType& type, std::ptrdiff_t offset);
    void AddMethod(const MethodInfo& method);
    bool Register(std::string_view registeredName);

private:
    friend class SceneObject;

    const TypeInfo& Described() const;

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    // Run on first use, since a record may contain its own type.
    mutable void (*describe)(TypeInfo&);
    Component* (*create)();
    Hooks hooks;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};
