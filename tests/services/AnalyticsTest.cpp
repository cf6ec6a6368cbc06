/*
 * Checks the path of a report from AnalyticManager to an analytics module, and the helpers with
 * which modules describe the player. The mock module stands on the same object as the manager and
 * receives what the manager passes on. Some reports start as events of other classes, and the
 * player's state is asked for through GameSituation.
 */
#include "content/QuillaryAssetBundleManager.h"
#include "services/GameSituation.h"
#include "services/MockAnalyticModule.h"
#include "services/analytics/AnalyticManager.h"
#include "support/WorldTest.h"

namespace {

using Location = AnalyticModuleBase::Location;
using Module = testing::NiceMock<MockAnalyticModule>;
using testing::_;

// Spawn works with the NiceMock type, so that is what gets registered. NiceMock keeps quiet about
// calls for which no expectation is set.
REGISTER_TYPE(Module, AnalyticModuleBase, "MockAnalyticModule");

class AnalyticsTest : public WorldTest {
protected:
    Ref<Module> StartWithModule() {
        // The module is placed first, so it is already on the object when the manager is added.
        const Ref<Module> module = Spawn<Module>();
        module->Object().AddComponent<AnalyticManager>();
        return module;
    }
};

TEST_F(AnalyticsTest, ReportsReachTheModulesInTheirOwnForm) {
    const Ref<Module> module = StartWithModule();
    // Expectations set while this object lives must be met in the order written.
    const testing::InSequence inOrder;
    EXPECT_CALL(*module, LogPageView("MailMessage"));
    EXPECT_CALL(*module, LogVideoAdClosed(Location::Room));
    // Closing one ad gives two reports, the closing itself and then a summary.
    EXPECT_CALL(*module, LogVideoAdSummary("offer_closed", Location::Room));
    EXPECT_CALL(*module, LogIAP("chest", 50, 0.0f, "USD", "US", _, _, _, _, _));
    EXPECT_CALL(*module, LogAssetLoadStarted("base"));
    // The manager takes the funnel step below but must not pass it on.
    EXPECT_CALL(*module, LogFunnelStep(_, _)).Times(0);

    const Ref<AnalyticManager> analytics = AnalyticManager::Instance();
    analytics->LogPageView(static_cast<Location>(56));
    analytics->LogVideoAdClosed(Location::Room);
    // A price that is not a number, such as "a fiver", reaches the module as 0.
    analytics->LogIAP("chest", 50, "a fiver", "", "", "", "", "");
    QuillaryAssetBundleManager::OnAssetLoadStarted.Raise("base");
    analytics->LogFunnelStep("first", 1);
}

TEST_F(AnalyticsTest, ProgressReportsAndQuittingRecalculateTheRoomsWithoutAnyModule) {
    int recalculations = 0;
    AnalyticManager::OnRoomUnlocksNeeded.Subscribe(this, [&] { ++recalculations; });
    AnalyticManager::Instance()->LogRoomEnter("hall");
    AnalyticManager::Instance()->UsePowerup(GameConstants::Powerups::Hammer, Location::InLevel);
    AnalyticManager::Instance()->LogSelectDoor("hall");
    world->SetPaused(true);
    // Three reports and a pause give two recalculations, so not every call asks for one. Quitting
    // adds the third.
    EXPECT_EQ(recalculations, 2);
    world->Quit();
    EXPECT_EQ(recalculations, 3);
}

TEST_F(AnalyticsTest, ModulesCanDescribeThePlayer) {
    GameSituation::OnAsked.Subscribe(this, [](GameSituation& situation) {
        situation.playerLevel = 20;
        situation.lastCastleSceneName = "Hall";
    });
    EXPECT_EQ(AnalyticModuleBase::GetCurrentLevelName(), "level_0020");
    // Level 20 with buckets of 10 gives "30": an exact multiple belongs to the bucket above it.
    EXPECT_EQ(AnalyticModuleBase::GetCurrentLevelBucket(10), "30");
    // A bucket size of zero must give "0" rather than divide by it.
    EXPECT_EQ(AnalyticModuleBase::GetValueBucket(17, 0), "0");
    EXPECT_EQ(AnalyticModuleBase::GetWhereWeAre(), "Hall");
}

}  // namespace
