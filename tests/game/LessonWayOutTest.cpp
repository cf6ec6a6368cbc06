#include "engine/widgets/CanvasGroup.h"
#include "game/RoomTest.h"
#include "playtest/Sight.h"
#include "playtest/WayToPlay.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/shop/ShopController.h"
#include "save/SaveManager.h"
#include "tutorials/TutoStep.h"
#include "tutorials/TutorialManager.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

/// A lesson that dims all but its own buttons may begin while the player has something open; what was open must
/// still let the player out, or the lesson's buttons can never be reached.
class LessonWayOutTest : public RoomTest {
protected:
    static void BeginTheShopLesson() {
        SaveManager::Instance()->SetBool(EnumName(TutorialId::DecoPurchaseSequence), false);
        TutorialManager::Instance()->StartTutorial(TutorialId::DecoPurchaseSequence, {});
    }
    static bool Answers(std::string_view button) { return CanvasGroup::AllowsInteraction(*SceneObject::Find(button)); }
};

TEST_F(LessonWayOutTest, APopupThatWasOpenCanStillBeAnswered) {
    constexpr char ok[] = "MessagePopup(Clone)/Panel/Answers/Ok";
    QuillaryPopupManager::Instance()->ShowMessagePopup("MENU_CANT_MOVE_ITEM_TO_INVENTORY_TITLE",
                                                       "MENU_CANT_MOVE_ITEM_TO_INVENTORY_BODY", "MENU_OK");
    Do(fmt::format("until visible {}", ok));
    BeginTheShopLesson();
    Do("wait 1");
    ASSERT_TRUE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_FALSE(Answers("PlayButton"));
    EXPECT_TRUE(Answers(ok));
    Tap(ok);
    EXPECT_FALSE(Shows(ok));
    Tap("ShopButton");
    EXPECT_TRUE(Shows("Rooms/ENV_GS_Scene"));
}

TEST_F(LessonWayOutTest, APreviewOfFurnitureThatWasOpenCanStillBeLeft) {
    OpenRoomPage();
    TapCard("ITEM_GS_CollOak_Stool");
    Do("wait 4");
    ASSERT_TRUE(BuildingPlacementV2::Instance()->IsPreviewingItem());
    BeginTheShopLesson();
    Do("wait 1");
    ASSERT_TRUE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_TRUE(Answers("Buttons/Exit"));
    Tap("Buttons/Exit");
    EXPECT_FALSE(BuildingPlacementV2::Instance()->IsPreviewingItem());
}

// A page scrolled to a card leaves the row above it at the top and the row before that just out of sight, its edge
// on the list's. The lesson's card in that row shows nothing of itself, so the way to Play scrolls back to it.
TEST_F(LessonWayOutTest, ALessonsCardJustOutOfSightIsScrolledBackToIt) {
    BeginTheShopLesson();
    Tap("ShopButton");
    Tap("Rooms/ENV_GS_Scene");
    const std::shared_ptr<TutoStep> step = LessonUnderWay();
    ASSERT_TRUE(step && step->buttonToClick);
    const Widget& card = *step->buttonToClick->GetComponent<Widget>();
    ASSERT_EQ(card.Object().Name(), "ITEM_GS_CollOak_Stool");

    // The first card of the third row, which brings the second to the top.
    std::vector<float> rowTops;
    std::string third;
    for (const Ref<SceneObject>& other : card.Object().Parent()->Children()) {
        if (!other->IsActive()) continue;
        const float top = other->GetComponent<Widget>()->ScreenRect().y;
        if (std::ranges::find(rowTops, top) == rowTops.end()) rowTops.push_back(top);
        if (rowTops.size() == 3) {
            third = other->Name();
            break;
        }
    }
    ASSERT_FALSE(third.empty());
    const std::vector<std::string>& rooms = Player().RoomScenes();
    const auto room = static_cast<int>(std::ranges::find(rooms, "ENV_GS_Scene") - rooms.begin());
    ShopController::Instance()->SelectItemsScene(room, third);
    Do("wait 0.5");
    ASSERT_EQ(step, LessonUnderWay());

    EXPECT_FALSE(Sight::VisiblePart(card)) << "a card that only touches the edge of its list shows nothing";
    EXPECT_TRUE(Do("play")["started"].AsBool());
    EXPECT_TRUE(TutorialManager::Instance()->HasCompletedTutorial(EnumName(TutorialId::DecoPurchaseSequence)));
}

}  // namespace
