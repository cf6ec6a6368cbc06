/*
 * Checks the helpers for lists, numbers, colours, vectors, enums, object trees and components
 * against small literal results. Library stands for Quarvel::Core::Extensions; names such as
 * ListExtensions are used both with and without it, so keep the qualifier as it is when moving a
 * call.
 */
#include "core/extensions/ColorExtensions.h"
#include "core/extensions/ComponentExtensions.h"
#include "core/extensions/EnumExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/ScalarExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "support/WorldTest.h"

namespace {

namespace Library = Quarvel::Core::Extensions;
using testing::ElementsAre;
using ExtensionsTest = WorldTest;

struct Lamp : Component {
    static void Describe(TypeBuilder<Lamp>& type) { type.Field("watts", &Lamp::watts); }
    int watts = 0;
};
REGISTER_TYPE(Lamp, Component);

NAMED_ENUM(Wick, Short, Long);
std::string DescriptionOf(Wick wick) { return wick == Wick::Long ? "A long wick" : ""; }

TEST_F(ExtensionsTest, TheRulesShuffleOfThreeGivesOnlyTheTwoRotations) {
    // The set drops repeats and sorts the lists, which is why the two rotations can be expected in
    // a fixed order. Were both equally likely, a hundred rounds would miss one of them with a
    // chance of 2 in 2^100.
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        seen.insert(list);
    }
    EXPECT_THAT(seen, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
}

TEST_F(ExtensionsTest, ListsAreGuardedAtTheirEnds) {
    std::vector list{1, 2, 3};
    EXPECT_EQ(Library::ListExtensions::Get(list, 3), 0);
    // Writing past the end grows the list to 1, 2, 3, 0, 9. SwapRemove then takes the value 1, not
    // the index 1, and moves the last element into its place, giving 9, 2, 3, 0.
    Library::ListExtensions::Set(list, 4, 9);
    Library::ListExtensions::SwapRemove(list, 1);
    EXPECT_THAT(list, ElementsAre(9, 2, 3, 0));
    EXPECT_THAT(Library::ArrayExtensions::SubArray(list, 1, 2), ElementsAre(2, 3));
    EXPECT_THROW(Library::ArrayExtensions::SubArray(list, 3, 2), std::out_of_range);
}

TEST_F(ExtensionsTest, ValuesAreConverted) {
    using Library::ScalarExtensions::ToFileSize;
    // Exactly 1024 still counts as bytes; above that 1536 / 1024 gives 1.50kB.
    EXPECT_EQ(ToFileSize(1024), "1,024.00 B");
    EXPECT_EQ(ToFileSize(1536), "1.50kB");
    EXPECT_EQ(ToFileSize(3145728, 0), "3MB");
    // Components are limited to 0..1 first: 2 becomes FF, 0.04 * 255 = 10.2 becomes 0A, and -1
    // becomes 00.
    EXPECT_EQ(ColorExtensions::ToHexString({2, 0.04f, -1}), "FF0A00");
    // Zero counts as positive here.
    EXPECT_EQ(VectorExtensions::Sign({0, -2, 3}), Vec3(1, -1, 1));
    // The limits apply to the length, not to each component: a vector 8 long shrinks to 2, and its
    // 0 stays below the lower limit.
    EXPECT_EQ(Library::VectorExtensions::Clamp(Vec2(0, 8), 1, 2), Vec2(0, 2));
    EXPECT_EQ(Library::EnumExtensions::GetEnumDescription(Wick::Long), "A long wick");
    EXPECT_EQ(Library::EnumExtensions::GetEnumDescription(Wick::Short), "Short");
}

TEST_F(ExtensionsTest, ChildrenMoveInOrderButNeverIntoADescendant) {
    const auto room = SceneObject::Create("Room");
    const auto table = SceneObject::Create("Table", room);
    const auto chair = SceneObject::Create("Chair", room);
    // The target is itself one of the children to be moved, so the whole move is refused and the
    // table stays as well.
    Library::TransformExtensions::ReparentAllChildren(*room, chair);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(room->Children(), ElementsAre(table, chair));

    const auto attic = SceneObject::Create("Attic");
    Library::TransformExtensions::ReparentAllChildren(*room, attic);
    EXPECT_THAT(attic->Children(), ElementsAre(table, chair));
    // The search ignores case and matches inside a name.
    EXPECT_EQ(Library::TransformExtensions::SearchContains(*attic, "HAIR"), chair);
}

TEST_F(ExtensionsTest, AComponentIsCopiedWithItsFields) {
    const auto lamp = Spawn<Lamp>();
    lamp->watts = 40;
    // Differs from a new component's state, so the copy can only be disabled if the flag was
    // carried over.
    lamp->SetEnabled(false);
    const auto copy = Library::ComponentExtensions::CopyComponentTo(*lamp, SceneObject::Create("Desk"));
    EXPECT_EQ(copy->watts, 40);
    EXPECT_FALSE(copy->IsEnabled());
    // Without inherited fields only watts is listed; with them, they follow the type's own.
    EXPECT_EQ(Library::ComponentExtensions::GetFieldInfos(*lamp, false).size(), 1u);
    EXPECT_EQ(Library::ComponentExtensions::GetFieldInfos(*lamp, true).back().name, "enabled");
}

}  // namespace
