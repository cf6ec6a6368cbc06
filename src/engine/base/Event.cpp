/*
 * Stores an event's handlers in a list that copies of the event, and raises under way, share until
 * someone changes it. Every change goes through Editable, which first makes the list this event's
 * own and drops handlers whose owners have gone. A raise therefore walks a list that stays as it
 * was: a handler added meanwhile waits for the next raise, and one taken off may still run in this
 * one.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Guarded.h"

/// All lists are chained together so that subscriptions can be counted.
struct EventBase::List {
    static inline List* first = nullptr;

    explicit List(std::vector<Handler> items) : items(std::move(items)), next(std::exchange(first, this)) {
        if (next) next->previous = this;
    }
    // A copy would carry the same links, and its destructor would cut the original out of the
    // chain.
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
        (previous ? previous->next : first) = next;
        if (next) next->previous = previous;
    }

    std::vector<Handler> items;
    List* next;
    List* previous = nullptr;
};

namespace {
bool IsLive(const EventBase::Handler& handler) { return !handler.owner.IsGone(); }
}  // namespace

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

bool EventBase::HasHandlers() const { return handlers && std::ranges::any_of(handlers->items, IsLive); }

void EventBase::Clear() { handlers.reset(); }

void EventBase::UnsubscribeAll(const Tracked* owner) {
    if (!handlers) return;
    std::erase_if(Editable(), [&](const Handler& handler) { return handler.owner.Watches(owner); });
}

void EventBase::Append(const EventBase& other) {
    // Holding a share makes the first Add copy the list, so an event can be appended to itself
    // without the loop running over a growing vector.
    const std::shared_ptr<List> added = other.handlers;
    if (!added) return;
    for (const Handler& handler : added->items) Add(handler);
}

void EventBase::Add(Handler handler) { Editable().push_back(std::move(handler)); }

std::vector<EventBase::Handler> EventBase::Bindings() const {
    std::vector<Handler> bindings;
    if (handlers) std::ranges::copy_if(handlers->items, std::back_inserter(bindings), &Handler::isBinding);
    return bindings;
}

std::vector<EventBase::Handler> EventBase::Handlers() const {
    return handlers ? handlers->items : std::vector<Handler>{};
}

int EventBase::LiveSubscriptions() {
    std::ptrdiff_t count = 0;
    // Walks lists, not events, so copies that still share a list count once.
    for (const List* list = List::first; list; list = list->next) count += std::ranges::count_if(list->items, IsLive);
    return static_cast<int>(count);
}

void EventBase::AddMethod(const Tracked* owner, decltype(Handler::call) call, void* self, const MethodKey& method) {
    if (self) Add({.owner = Watch(owner), .call = call, .self = self, .method = method});
}

void EventBase::AddClosure(const Tracked* owner, decltype(Handler::call) call, void* closure, void (*destroy)(void*)) {
    // The closure is destroyed with the last copy of its handler; copied lists share it and its
    // state.
    Add({.owner = Watch(owner), .call = call, .closure = {closure, destroy}});
}

void EventBase::Remove(const Tracked* owner, const MethodKey& method) {
    if (!handlers) return;
    std::vector<Handler>& items = Editable();
    const auto latest = std::find_if(items.rbegin(), items.rend(), [&](const Handler& handler) {
        return handler.owner.Watches(owner) && handler.method == method;
    });
    // The base of a reverse iterator lies one past its element, hence the step: for the last of
    // three items it turns position 3 into 2.
    if (latest != items.rend()) items.erase(std::next(latest).base());
}

void EventBase::RaiseWith(void* const* arguments) const {
    // A handler may destroy this event, so only the snapshot is touched from here on.
    const std::shared_ptr<List> snapshot = handlers;
    for (const Handler& handler : snapshot->items) {
        // An earlier handler of this same raise may have ended the owner.
        if (!IsLive(handler)) continue;
        try {
            handler.call(handler, arguments);
        } catch (...) {
            ReportCurrentException("an event handler", handler.owner.Get());
        }
    }
}

std::vector<EventBase::Handler>& EventBase::Editable() {
    // The count is 0 without a list and above 1 when it is shared; both call for a new one.
    if (handlers.use_count() != 1)
        handlers = std::make_shared<List>(handlers ? handlers->items : std::vector<Handler>{});
    std::erase_if(handlers->items, [](const Handler& handler) { return !IsLive(handler); });
    return handlers->items;
}
