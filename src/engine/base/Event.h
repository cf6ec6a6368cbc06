#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

using Callback = std::function<void()>;

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Watch owner;
        void (*call)(const Handler&, void* const* arguments) = nullptr;
        void* self = nullptr;
        MethodKey method{};
        std::shared_ptr<void> closure;
        bool isBinding = false;  // made by a template, and so copied with its object
    };

    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    bool HasHandlers() const;
    void Clear();
    /// Removes every handler of one owner; this is how a lambda is taken off.
    void UnsubscribeAll(const Tracked* owner);
    /// Subscribes all of another event's handlers behind this one's.
    void Append(const EventBase& other);

    void Add(Handler handler);
    std::vector<Handler> Bindings() const;
    /// Every handler, in the order they run.
    std::vector<Handler> Handlers() const;
    /// The handlers of all events whose owners are alive; a figure that keeps growing is a leak.
    static int LiveSubscriptions();

protected:
    void AddMethod(const Tracked* owner, decltype(Handler::call) call, void* self, const MethodKey& method);
    void AddClosure(const Tracked* owner, decltype(Handler::call) call, void* closure, void (*destroy)(void*));
    void Remove(const Tracked* owner, const MethodKey& method);
    void RaiseWith(void* const* arguments) const;

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    struct List;
    std::shared_ptr<List> handlers;  // shared with raises under way, and copied before a change

private:
    std::vector<Handler>& Editable();
};

/// A multicast callback. Handlers run in subscription order over a snapshot, each shielded from the others' failures,
/// and a handler whose owner is destroyed is dropped. A handler takes the event's arguments, or none.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a method of the owner, or a lambda that lives as long as the owner does.
    template <class Owner, class F>
    void Subscribe(Owner* owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            AddMethod(owner, &CallMethod<Owner, F>, owner, KeyOf(handler));
        } else {
            if constexpr (requires { handler.target_type(); }) {
                if (!handler) return;
            }
            AddClosure(owner, &CallClosure<F>, new F(std::move(handler)), [](void* f) { delete static_cast<F*>(f); });
        }
    }
    /// A handler with no owner stays until the event is cleared. An empty `std::function` is ignored.
    template <class F>
    void Subscribe(F handler) {
        Subscribe(static_cast<Tracked*>(nullptr), std::move(handler));
    }
    /// Takes off the latest subscription of that method, if there is one.
    template <class M>
    requires std::is_member_function_pointer_v<M>
    void Unsubscribe(const Tracked* owner, M method) { Remove(owner, KeyOf(method)); }
    /// Whether a handler is that method of that owner.
    template <class M>
    requires std::is_member_function_pointer_v<M>
    static bool IsMethodOf(const Handler& handler, const Tracked* owner, M method) {
        return handler.owner.Watches(owner) && handler.method == KeyOf(method);
    }

    void Raise(Args... args) const {
        if (!handlers) return;
        void* const arguments[] = {Erase(args)..., nullptr};
        RaiseWith(arguments);
    }
    /// Empties the event and then calls the handlers that it had.
    void RaiseAndClear(Args... args) {
        const Event taken = *this;
        Clear();
        taken.Raise(args...);
    }

private:
    template <class T>
    static void* Erase(const T& argument) {
        return const_cast<T*>(std::addressof(argument));
    }

    template <class Owner, class M>
    static void CallMethod(const Handler& handler, void* const* arguments) {
        M method;
        std::memcpy(&method, handler.method.data(), sizeof method);
        Owner* self = static_cast<Owner*>(handler.self);
        if constexpr (requires { (self->*method)(); }) {
            (self->*method)();
        } else {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (self->*method)(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>{});
        }
    }

    template <class F>
    static void CallClosure(const Handler& handler, void* const* arguments) {
        F& closure = *static_cast<F*>(handler.closure.get());
        if constexpr (requires { closure(); }) {
            closure();
        } else {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                closure(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>{});
        }
    }
};
