/*
 * Pins down how Event treats its list of handlers: duplicates, removal, changes made during a
 * raise, and owners that go away. Listener components append what they hear to a string, so that
 * one comparison shows both which handlers ran and in what order.
 */
#include "support/WorldTest.h"

namespace {

class Listener : public Component {
public:
    void Hear(int value) { heard += std::to_string(value); }
    void Nod() { heard += '.'; }

    std::string heard;
};

using EventTest = WorldTest;

}  // namespace

TEST_F(EventTest, DuplicatesCountAndRemovalTakesOne) {
    Event<int> event;
    const Ref<Listener> a = Spawn<Listener>(), b = Spawn<Listener>();
    event.Subscribe(a.Get(), &Listener::Hear);
    event.Subscribe(a.Get(), &Listener::Nod);
    event.Subscribe(a.Get(), &Listener::Hear);
    event.Subscribe(b.Get(), &Listener::Hear);
    event.Raise(1);
    event.Unsubscribe(a.Get(), &Listener::Hear);
    event.RaiseAndClear(2);
    event.Raise(3);
    // The first raise gives "1.1" and the second "2.", so Unsubscribe took the later of the two
    // Hear entries. Had it taken the earlier one, Nod would come first and the text would be
    // "1.1.2".
    EXPECT_EQ(a->heard, "1.12.");
    EXPECT_EQ(b->heard, "12");
}

TEST_F(EventTest, ARaiseWalksTheHandlersThatItStartedWith) {
    auto event = std::make_unique<Event<int>>();
    const Ref<Listener> removed = Spawn<Listener>(), added = Spawn<Listener>(), destroyed = Spawn<Listener>();
    event->Subscribe([&](int value) {
        // The nested Raise(2) below reaches this handler again, and without the return it would
        // recurse.
        if (value != 1) return;
        event->Unsubscribe(removed.Get(), &Listener::Hear);
        event->Subscribe(added.Get(), &Listener::Hear);
        destroyed->Object().DestroyNow();
        event->Raise(2);
        // The event is destroyed within its own raise and the handler then throws, yet the walk
        // must still reach the removed listener, which hears 1.
        event.reset();
        throw std::runtime_error("tripped");
    });
    event->Subscribe(removed.Get(), &Listener::Hear);
    event->Subscribe(destroyed.Get(), &Listener::Hear);

    event->Raise(1);

    EXPECT_EQ(removed->heard, "1");
    EXPECT_EQ(added->heard, "2");
    EXPECT_EQ(destroyed->heard, "");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EventTest, APlainOwnersHandlersGoWithIt) {
    Event<> event;
    {
        // The handler belongs to a bare Tracked, so the end of the scope has to drop it without
        // any Unsubscribe.
        const Tracked owner;
        event.Subscribe(&owner, [] { ADD_FAILURE(); });
        EXPECT_TRUE(event.HasHandlers());
    }
    EXPECT_FALSE(event.HasHandlers());
    event.Raise();
}
