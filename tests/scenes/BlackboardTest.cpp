/*
 * Checks what BrimoraBlackboard reports for a new and a returning player, and how long its
 * instance lives.
 */
#include "save/SaveManager.h"
#include "scenes/BrimoraBlackboard.h"
#include "services/platform/PlatformUtilsManager.h"
#include "support/WorldTest.h"

namespace {

using BlackboardTest = WorldTest;

TEST_F(BlackboardTest, ANewPlayerIsRecordedWithThisVersion) {
    EXPECT_TRUE(BrimoraBlackboard::Instance()->IsFirstBoot());
    EXPECT_FALSE(BrimoraBlackboard::Instance()->HasBeenEnteredAgeGate());
    EXPECT_EQ(BrimoraBlackboard::GetFirstInstalledVersion(), PlatformUtilsManager::GetBundleVersion());
}

TEST_F(BlackboardTest, APlayerWithAnAgeIsFromAnEarlierVersion) {
    // A saved age is enough to mark an earlier install, so the first version is given as 3.9, not
    // the running one. An age of 12 does not pass the gate.
    SaveManager::Instance()->SetInt("AgeGateValue", 12);
    EXPECT_FALSE(BrimoraBlackboard::Instance()->IsAgeGatePassed());
    EXPECT_EQ(BrimoraBlackboard::GetFirstInstalledVersion(), "3.9");
}

TEST_F(BlackboardTest, ItOutlastsScenesButIsNeverMadeTwice) {
    BrimoraBlackboard::Instance()->SetAbsoluteLevel(7);
    LoadScene("Empty");
    EXPECT_EQ(BrimoraBlackboard::Instance()->AbsoluteLevel(), 7);
    BrimoraBlackboard::Instance()->Object().DestroyNow();
    // Destroying the instance is final: asking again yields an empty reference.
    EXPECT_FALSE(BrimoraBlackboard::Instance());
}

}  // namespace
