#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Event.h"
#include "engine/base/Json.h"

class Component;
struct MethodInfo;

/// Something malformed or unknown in a content file; the message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Content must be spelt right; saves and other outside data may hold members that we do not know.
enum class UnknownFields { Refuse, Ignore };

/// Knows where in which file JSON is being read, so that any failure can say so.
class Reader {
public:
    explicit Reader(std::string file, UnknownFields unknownFields = UnknownFields::Refuse)
        : file(std::move(file)), unknownFields(unknownFields) {}
    virtual ~Reader() = default;

    [[noreturn]] void Fail(std::string_view problem) const;
    const std::string& Place() const { return place; }
    bool IgnoresUnknownFields() const { return unknownFields == UnknownFields::Ignore; }

    /// Runs `read` one step deeper in the file, and gives whatever it throws that place.
    template <class F>
    void At(std::string_view key, F&& read) {
        const std::size_t outer = Enter(key);
        try {
            read();
        } catch (...) {
            Rethrow(outer);
        }
        place.resize(outer);
    }

    using Accepts = bool (*)(Tracked&);
    /// The object, or else the first of its components, that `accepts` takes. Outside a template only "@Name" resolves.
    virtual Ref<Tracked> Resolve(std::string_view reference, Accepts accepts, const std::type_info& wanted);

    struct BoundMethod {
        Component* target;
        const MethodInfo* method;
    };
    /// With no target, the nearest component that has the method, from the object being read upwards.
    virtual BoundMethod ResolveMethod(std::string_view target, std::string_view method);

private:
    std::size_t Enter(std::string_view key);
    [[noreturn]] void Rethrow(std::size_t outer);
    std::string Describe(std::string_view problem) const;

    std::string file;
    std::string place;
    UnknownFields unknownFields;
};

/// Tells a copy which of the things that its original refers to were copied along with it.
class Remap {
public:
    /// Room for a tile's or an effect's objects and components, so that copying one takes a single allocation.
    Remap() { pairs.reserve(32); }
    void Add(const Tracked& original, Tracked& copy) { pairs.emplace_back(&original, &copy); }
    /// Null for something outside the copied objects.
    Tracked* Find(const Tracked* original) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> pairs;
};
