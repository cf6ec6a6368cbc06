#pragma once

#include <bit>

#include "engine/types/Codec.h"
#include "engine/world/Component.h"

/// What a class's `Describe` fills in. Names must be string literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// For records; a component names its base in `REGISTER_TYPE`.
    template <class B>
    TypeBuilder& Base() {
        info.SetBase(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(std::string_view name, V Owner::*member) {
        info.AddField(name, valueTypeOf<V>, std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member)));
        return *this;
    }

    /// A field of one of its members, as if it were its own.
    template <class V, class Inner>
    TypeBuilder& Field(std::string_view name, Inner T::*outer, V Inner::*member) {
        const auto offset = std::bit_cast<std::ptrdiff_t>(outer) + std::bit_cast<std::ptrdiff_t>(member);
        info.AddField(name, valueTypeOf<V>, offset);
        return *this;
    }

    /// A method with no argument, or one that can be read from JSON. One that is a routine gets started.
    template <class Result, class Owner, class... Argument>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1, "a method called by name takes at most one argument");
        using Pointer = Result (Owner::*)(Argument...);
        const auto call = [](Component& component, const EventBase::MethodKey& pointer, const Json& argument) {
            const auto invoke = [&] {
                return (static_cast<T&>(component).*std::bit_cast<Pointer>(pointer))(
                    FromJson<std::remove_cvref_t<Argument>>(argument, "its argument")...);
            };
            if constexpr (std::is_same_v<Result, Routine>) {
                component.StartRoutine(invoke());
            } else {
                invoke();
            }
        };
        info.AddMethod({name, call, std::bit_cast<EventBase::MethodKey>(method)});
        return *this;
    }

private:
    TypeInfo& info;
};

namespace Detail {

template <class T>
TypeInfo MakeTypeInfo() {
    void (*describe)(TypeInfo&) = nullptr;
    Component* (*create)() = nullptr;
    TypeInfo::Hooks hooks;
    if constexpr (Described<T>) {
        describe = [](TypeInfo& info) {
            TypeBuilder<T> builder(info);
            T::Describe(builder);
        };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>) create = []() -> Component* { return new T(); };
        // A hook that is private, or is not Component's own, has been overridden.
        using Inherited = void (Component::*)();
        hooks.frame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
        hooks.lateFrame = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
        hooks.fixedStep = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; };
        using InheritedTrigger = void (Component::*)(Collider&);
        hooks.trigger = !requires {
            requires std::is_same_v<decltype(&T::OnTriggerEnter), InheritedTrigger>;
            requires std::is_same_v<decltype(&T::OnTriggerExit), InheritedTrigger>;
        };
    }
    return {typeid(T), describe, create, hooks};
}

template <class T, class Base>
bool RegisterType(std::string_view name = {}) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    TypeBuilder<T>(TypeOf<T>()).template Base<Base>();
    return TypeOf<T>().Register(name);
}

}  // namespace Detail

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info = Detail::MakeTypeInfo<T>();
    return info;
}

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

/// Once for every component class, in its source file: `REGISTER_TYPE(MossTile, NormalTile);`.
/// `Base` is its nearest registered base. Templates know it by its name without namespaces, or by a third argument.
#define REGISTER_TYPE(Class, Base, ...)                                             \
    [[maybe_unused]] static const bool ENGINE_JOIN(isTypeRegistered, __COUNTER__) = \
        ::Detail::RegisterType<Class, Base>(__VA_ARGS__)
