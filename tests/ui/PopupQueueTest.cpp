/*
 * Checks that a popup whose template is missing does not block the queue behind it.
 */
#include "support/WorldTest.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace {

using PopupQueueTest = WorldTest;
using Type = QuillaryPopupManager::PopupAction::Type;

TEST_F(PopupQueueTest, AMissingTemplateIsLoggedAndLetsTheNextOneThrough) {
    const Ref<QuillaryPopupManager> popups = QuillaryPopupManager::Instance();
    bool wasLastShown = false;
    popups->CheckQueuePopup({}, Type::DailyRewards);
    popups->Enqueue(Type::Changelog, {"NoSuchPopup"}, [](MessagePopup&) {});
    // The first entry, though its callback is empty, still holds the queue, so this one has to
    // wait.
    popups->CheckQueuePopup([&] { wasLastShown = true; }, Type::InboxPopup);
    EXPECT_FALSE(wasLastShown);

    // One call passes over the missing popup and reaches the callback after it.
    popups->ShowNextPopup();
    EXPECT_TRUE(wasLastShown);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchPopup")));
}

}  // namespace
