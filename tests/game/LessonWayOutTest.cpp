#include "engine/widgets/CanvasGroup.h"
#include "game/RoomTest.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "save/SaveManager.h"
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

}  // namespace
