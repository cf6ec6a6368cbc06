#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Tracked;

namespace Detail {

/// What outlives a tracked object, so that references can learn of its end.
struct Lifeline {
    Tracked* target;  // null once the object's memory is gone
    std::uint64_t serial;
    int refs = 0;     // keep a destroyed entity readable
    int watches = 0;  // keep only this record
    bool alive = true;
    int grave = -1;  // where the graveyard keeps the entity, once buried
};

void OnLastRefGone(Lifeline& line);
[[noreturn]] void ThrowBadRef(const Lifeline* line, const std::type_info& pointerType);

}  // namespace Detail

/// Base of whatever a `Ref` can point at and whatever can own an event handler; plain classes may use it too.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsAlive() const { return line->alive; }
    /// How error messages name this object.
    virtual std::string DebugName() const;

private:
    template <class>
    friend class Ref;
    friend class Watch;
    friend class Graveyard;

    Detail::Lifeline* line;
};

namespace Detail {

/// `dynamic_cast` from a tracked object, remembered by the object's virtual table. The table fixes the class (or the
/// base under construction) and where the tracked part lies in it, so the way from there to a class or interface is
/// the same for every object that shares the table; a failed cast would search the whole hierarchy each time.
/// Each way is one word, the table's address above the offset, so that threads may share them.
template <class U>
U* CastTracked(const Tracked* object) {
    using Target = std::remove_cv_t<U>;
    if constexpr (std::is_base_of_v<Target, Tracked>) {
        return const_cast<Tracked*>(object);
    } else {
        if (!object) return nullptr;
        constexpr int offsetBits = 16;
        constexpr std::uint64_t offsetMask = (std::uint64_t{1} << offsetBits) - 1;
        constexpr std::uint64_t none = offsetMask;  // an odd offset, which no class has
        static std::atomic<std::uint64_t> ways[128];
        const auto table = reinterpret_cast<std::uintptr_t>(*reinterpret_cast<const void* const*>(object));
        std::atomic<std::uint64_t>& way = ways[((table >> 3) * 0x9E3779B97F4A7C15ull) >> 57];
        auto* bytes = reinterpret_cast<char*>(const_cast<Tracked*>(object));
        std::uint64_t known = way.load(std::memory_order_relaxed);
        if (known >> offsetBits != table) {
            auto* cast = dynamic_cast<Target*>(const_cast<Tracked*>(object));
            const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - bytes : 0;
            const bool fits = table >> (64 - offsetBits) == 0 && offset % 2 == 0 &&
                              offset >= -(1 << (offsetBits - 2)) && offset < (1 << (offsetBits - 2));
            if (!fits) return cast;
            known = table << offsetBits | (cast ? static_cast<std::uint64_t>(offset) & offsetMask : none);
            way.store(known, std::memory_order_relaxed);
        }
        const std::uint64_t field = known & offsetMask;
        if (field == none) return nullptr;
        const auto offset = static_cast<std::ptrdiff_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(field)));
        return reinterpret_cast<Target*>(bytes + offset);
    }
}

}  // namespace Detail

/// `dynamic_cast<U*>` of a pointer to a tracked class, for the walks that ask it of many objects on every frame.
template <class U, class From>
requires std::is_base_of_v<Tracked, std::remove_cv_t<From>> &&
    (std::is_const_v<U> || !std::is_const_v<From>)U* TrackedCast(From* object) {
    return Detail::CastTracked<U>(object);
}

/// A reference that tests false once its object is destroyed.
/// A destroyed entity stays readable through it until its scene is unloaded; reading through an empty or expired one
/// throws. References order by the age of their objects, so a map keyed by them iterates alike in every run.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object)
        : Ref(object ? static_cast<const Tracked*>(object)->line : nullptr, object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.line, other.Peek()) {}
    Ref(const Ref& other) : Ref(other.line, other.pointer) {}
    Ref(Ref&& other) noexcept : line(std::exchange(other.line, nullptr)), pointer(other.pointer) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(line, other.line);
        std::swap(pointer, other.pointer);
        return *this;
    }
    ~Ref() {
        if (line && --line->refs == 0 && !line->alive) Detail::OnLastRefGone(*line);
    }

    explicit operator bool() const { return line && line->alive; }
    T* operator->() const {
        if (!line || !line->target) Detail::ThrowBadRef(line, typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The object while it is alive, else null.
    T* Get() const { return *this ? pointer : nullptr; }
    /// The object while it is readable, destroyed or not, else null.
    T* Peek() const { return line && line->target ? pointer : nullptr; }

    /// The same object as another class or interface; empty if it is none.
    template <class U>
    Ref<U> As() const {
        U* cast = line ? Detail::CastTracked<U>(line->target) : nullptr;
        return cast ? Ref<U>(line, cast) : Ref<U>();
    }
    template <class U>
    bool Is() const {
        return *this && Detail::CastTracked<U>(line->target);
    }

    /// Identity: a destroyed object still equals itself. Only the comparison with null asks whether it is alive.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return line == other.line;
    }
    bool operator==(const Tracked* object) const { return object ? line == object->line : !*this; }
    std::strong_ordering operator<=>(const Ref& other) const { return Serial() <=> other.Serial(); }

private:
    template <class>
    friend class Ref;

    Ref(Detail::Lifeline* line, T* pointer) : line(line), pointer(pointer) {
        if (line) ++line->refs;
    }
    std::uint64_t Serial() const { return line ? line->serial : 0; }

    Detail::Lifeline* line = nullptr;
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::is_base_of_v<Tracked, T> Ref(T&)
->Ref<T>;

/// Knows whether an object is alive without keeping it readable, so it never closes a cycle.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked* object);
    Watch(const Watch& other);
    Watch& operator=(Watch other) noexcept;
    ~Watch();

    Tracked* Get() const { return line && line->alive ? line->target : nullptr; }
    /// True once a watched object is destroyed; never for an empty watch.
    bool IsGone() const { return line && !line->alive; }
    bool Watches(const Tracked* object) const { return line == (object ? object->line : nullptr); }

private:
    Detail::Lifeline* line = nullptr;
};

/// A class's name as written in the code, namespaces included.
std::string NameOfType(const std::type_info& type);
