/*
 * Compares TrackedCast with dynamic_cast over class shapes where a plain pointer reinterpretation
 * would go wrong: offset bases, virtual bases, repeated bases and objects still being built. Every
 * comparison runs in several rounds, so that both a first lookup and a repeated one are checked. A
 * large family of generated classes puts pressure on whatever the cast remembers between calls.
 * The last test goes through Ref, whose As and Is must give the same answers.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace {

class Face {
public:
    virtual ~Face() = default;
    int faceValue = 1;
};

class Other {
public:
    virtual ~Other() = default;
    double otherValue = 2;
};

/// The tracked part lies after another base, so a cast must move the pointer.
class Behind : public Face, public Tracked {};
// Other comes first, so the Behind part itself starts at an offset, on top of the offset of
// Tracked within it.
class BehindTwice : public Other, public Behind {};
class Plain : public Tracked {};

// With a virtual base the language allows no static_cast down from Tracked, and the offset depends
// on the complete object.
class Shared : public virtual Tracked {};
class Left : public Shared {};
class Right : public Shared, public Face {};
// Left and Right each bring a Shared of their own, but the virtual Tracked beneath is one, so the
// object still converts to Tracked without ambiguity.
class Diamond : public Left, public Right {};

// Even numbers have a Face and odd ones have none, so neighbours in the list give opposite results
// for the same target.
template <int N>
class Numbered : public std::conditional_t<N % 2 == 0, Behind, Plain> {};

template <int... N>
std::vector<std::unique_ptr<Tracked>> MakeNumbered(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Tracked>> made;
    (made.push_back(std::make_unique<Numbered<N>>()), ...);
    return made;
}

/// Asks in its constructor, while its object is still only a `Watcher`.
class Watcher : public Tracked {
public:
    Watcher();
    bool sawItselfAsWatcher = false;
    bool sawItselfAsWatched = true;
};

class Watched : public Face, public Watcher {};

// Defined after Watched because the cast needs that class complete. While this body runs the
// object's dynamic type is Watcher, even when it is a base of a Watched, so the second cast has to
// yield null.
Watcher::Watcher() {
    sawItselfAsWatcher = TrackedCast<Watcher>(static_cast<Tracked*>(this)) == this;
    sawItselfAsWatched = TrackedCast<Watched>(static_cast<Tracked*>(this)) != nullptr;
}

template <class U>
void ExpectCastsAsTheLanguageDoes(const std::vector<Tracked*>& objects) {
    for (int round = 0; round < 3; ++round) {
        for (Tracked* object : objects) {
            // Both sides are typed pointers, so a cast that succeeds but returns the wrong address
            // fails too.
            EXPECT_EQ(TrackedCast<U>(object), dynamic_cast<U*>(object)) << typeid(*object).name() << " round " << round;
            EXPECT_EQ(TrackedCast<const U>(static_cast<const Tracked*>(object)), dynamic_cast<const U*>(object));
        }
    }
}

}  // namespace

TEST(CastTest, GivesWhatDynamicCastGivesAcrossBasesFailuresAndManyClasses) {
    Behind behind;
    BehindTwice behindTwice;
    Plain plain;
    Left left;
    Right right;
    Diamond diamond;  // two Shared parts, so a cast to Shared fails
    std::vector<Tracked*> objects{&behind, &behindTwice, &plain, &left, &right, static_cast<Left*>(&diamond)};
    // More classes than the ways remembered for one target, so that they must push each other out.
    const auto numbered = MakeNumbered(std::make_integer_sequence<int, 150>{});
    for (const auto& object : numbered) objects.push_back(object.get());

    ExpectCastsAsTheLanguageDoes<Face>(objects);
    ExpectCastsAsTheLanguageDoes<Other>(objects);
    ExpectCastsAsTheLanguageDoes<Behind>(objects);
    ExpectCastsAsTheLanguageDoes<BehindTwice>(objects);
    ExpectCastsAsTheLanguageDoes<Plain>(objects);
    ExpectCastsAsTheLanguageDoes<Shared>(objects);
    ExpectCastsAsTheLanguageDoes<Right>(objects);
    ExpectCastsAsTheLanguageDoes<Diamond>(objects);
    ExpectCastsAsTheLanguageDoes<Numbered<7>>(objects);
    EXPECT_EQ(TrackedCast<Face>(static_cast<Tracked*>(&behind)), static_cast<Face*>(&behind));
    EXPECT_EQ(TrackedCast<Face>(static_cast<Tracked*>(nullptr)), nullptr);
}

TEST(CastTest, AnObjectUnderConstructionIsOnlyWhatHasBeenBuilt) {
    // In the second round the same class goes through construction again, after casts to Watched
    // have both failed and succeeded. An answer remembered from the finished object must not be
    // given to the one still being built.
    for (int round = 0; round < 2; ++round) {
        Watched watched;
        EXPECT_TRUE(watched.sawItselfAsWatcher);
        EXPECT_FALSE(watched.sawItselfAsWatched);
        Tracked* tracked = &watched;
        EXPECT_EQ(TrackedCast<Watched>(tracked), &watched);
        EXPECT_EQ(TrackedCast<Face>(tracked), static_cast<Face*>(&watched));
    }
}

TEST(CastTest, ReferencesCastThroughTheRememberedWays) {
    Behind behind;
    const Ref<Tracked> tracked(&behind);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tracked.As<Face>().Get(), static_cast<Face*>(&behind));
        EXPECT_TRUE(tracked.Is<Behind>());
        EXPECT_FALSE(tracked.Is<Plain>());
        // Behind has no Other part, so the failed cast has to give an empty reference, on the
        // repeated round as well.
        EXPECT_FALSE(tracked.As<Other>());
    }
}
