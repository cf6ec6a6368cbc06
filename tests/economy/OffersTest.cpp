/*
 * Checks the two kinds of offers, the chained custom offers and the special offers with
 * conditions, over hours and restarts. Start launches the game and sets up the store and both
 * offer managers. InCastleAt moves the clock and enters the room, which is where offers are
 * advanced and made. The two kinds touch each other: a running special offer pauses the custom
 * chain. Progress is kept under save keys, so a test can start again later and compare with the
 * moments it expects.
 */
#include "economy/EconomyTest.h"
#include "economy/notifications/NotificationsManager.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/store/StoreManager.h"
#include "engine/platform/RecordingDevice.h"
#include "save/SaveKeys.h"

using testing::ElementsAre;

namespace {

constexpr int hour = 3600;

// A store product that gives 40 crystals and nothing else. The doubled braces are how fmt writes a
// single one.
std::string OfferRow(const std::string& name) {
    return fmt::format(
        R"({{"AndroidBundle": "pack.{0}", "Name": "{0}", "Coppa": "both", "Amount": "40", "Price": "2.99",
        "SoftCurrency": "0", "Lives": "0", "Powerup1": "0", "Powerup2": "0", "Powerup3": "0", "Powerup4": "0"}})",
        name);
}

// The same follower and the same cooldown are used whether the offer is bought or not. Duration
// and cooldown are in hours.
std::string Offer(const std::string& id, const std::string& next, int duration, int cooldown, int maxCrystals) {
    return fmt::format(R"({{"id": "{0}", "product": "{0}", "idBought": "{1}", "idNotBought": "{1}", "tag": "",
        "duration": "{2}", "cooldownBought": "{3}", "cooldownNotBought": "{3}", "maxHardCurrency": "{4}"}})",
                       id, next, duration, cooldown, maxCrystals);
}

class OffersTest : public EconomyTest {
protected:
    OffersTest() {
        settings.insert({{"DEFAULT_STOREPRODUCT_REGION", "DEFAULT"},
                         {"CUSTOM_OFFERS_ENABLED", "TRUE"},
                         {"CUSTOM_OFFERS_MIN_LEVEL", "0"},
                         {"CUSTOM_OFFER_MAX_SPENDING", "0"},
                         {"CUSTOM_OFFERS_INITIAL_ID", "first"},
                         {"CUSTOM_OFFERS_DEFAULT_DURATION", "8"}});
        const std::string products =
            "[" + Strings::Join({OfferRow("first"), OfferRow("second"), OfferRow("sale")}, ",") + "]";
        // The product list is stored as text inside the row, so the outer Dump has to escape its
        // quotes.
        SetTable("hcStore", Json::Object({{"id", "DEFAULT"}, {"value", products}}).Dump());
        // The first offer runs 2 hours, followed by a cooldown of 5. The second gives -1 as its
        // duration and ends the chain with "null". Both are held back while the player has more
        // than 20 crystals.
        SetTable("customOffers", Offer("first", "second", 2, 5, 20) + "," + Offer("second", "null", -1, 1, 20));
    }
    /// Starts the game as the configuration loader does, at that many seconds after the start.
    void Start(int secondsLater = 0) {
        Launch(secondsLater);
        // The store is loaded before the offer managers start, since offers refer to its products
        // by name.
        StoreManager::Instance()->LoadStore();
        SpecialOfferManager::Instance()->Initialize();
        Offers().Initialize();
    }
    static CustomOfferManager& Offers() { return *CustomOfferManager::Instance(); }
    static std::string CurrentId() {
        const CustomOffer* offer = Offers().CurrentCustomOffer();
        return offer ? offer->Id : "none";
    }
    /// In the castle, that many seconds after the start; the room screen announces the room as it wakes.
    void InCastleAt(int secondsLater) {
        SetClock(secondsLater);
        EnterHall();
        player->OnEnterRoom.Raise();
        Step();
    }
};

}  // namespace

TEST_F(OffersTest, CustomOffersRunOnlyWhenSwitchedOnExactly) {
    // "TRUE" and "true" switch the offers on, but the mixed spelling "True" does not.
    for (const auto& [enabled, runs] : {std::pair{"True", false}, {"FALSE", false}, {"TRUE", true}, {"true", true}}) {
        settings["CUSTOM_OFFERS_ENABLED"] = enabled;
        Start();
        EXPECT_EQ(CurrentId(), runs ? "first" : "none") << enabled;
    }
    settings["CUSTOM_OFFER_MAX_SPENDING"] = "5";
    Start();
    // Without a saved id the chain would begin anew with "first", so the result depends on the
    // spending alone: 9.99 is over the limit of 5.
    SaveKeys::CurrentCustomOfferId.Delete();
    SaveKeys::LifetimeSpending.SetValue(9.99f);
    Offers().Initialize();
    EXPECT_EQ(CurrentId(), "none") << "a player who spent more sees none";
}

// The first offer is named by the General value; it runs at once, expires, and the chain goes on across restarts.
TEST_F(OffersTest, ACustomOfferIsCountedDownAndEndedAcrossARestart) {
    Start();
    ASSERT_EQ(CurrentId(), "first");
    const CustomOffer& first = *Offers().CurrentCustomOffer();
    EXPECT_FALSE(first.IsOnCooldown());
    EXPECT_TRUE(first.IsStillActivated());
    EXPECT_EQ(first.Duration(), 2 * hour);
    EXPECT_EQ(SaveKeys::CurrentCustomOfferId.Value(), "first");

    Start(hour);
    EXPECT_EQ(CurrentId(), "first") << "restored from the save";
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsStillActivated());

    // Expired 4 hours ago, with a cooldown of 5: the next offer waits one more hour.
    Start(6 * hour);
    InCastleAt(6 * hour);
    ASSERT_EQ(CurrentId(), "second");
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsOnCooldown());
    EXPECT_EQ(SaveKeys::CurrentCustomOfferStartTime.Value(), startTime + 7 * hour);
    EXPECT_EQ(Offers().CurrentCustomOffer()->Duration(), 8 * hour) << "-1 takes the General default";

    Start(7 * hour + 10);
    InCastleAt(7 * hour + 10);
    EXPECT_FALSE(Offers().CurrentCustomOffer()->IsOnCooldown());
    EXPECT_TRUE(SaveKeys::CustomOfferAutoPrompt.Value());

    // The second offer began at hour 7 and ran 8 hours, so by hour 16 it is over and nothing
    // follows it.
    InCastleAt(16 * hour);
    EXPECT_EQ(CurrentId(), "none");
    // The word "null" is saved rather than the key being removed. A missing id would start the
    // chain from its first offer at the next launch.
    EXPECT_EQ(SaveKeys::CurrentCustomOfferId.Value(), "null");
    Start(17 * hour);
    EXPECT_EQ(CurrentId(), "none") << "an ended chain does not start again";
}

TEST_F(OffersTest, AnOfferWaitsForThePlayerToHoldFewerCrystals) {
    settings["HARD_CURRENCY_START"] = "50";
    Start();
    ASSERT_EQ(CurrentId(), "first");
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsOnCooldown());
    InCastleAt(hour);
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsOnCooldown());
    // 50 - 30 leaves exactly 20, the limit itself, and that is low enough. The offer then starts
    // at this moment, an hour after the launch, so the player gets its whole duration.
    player->AddHardCurrency(-30, "test");
    Step();
    EXPECT_FALSE(Offers().CurrentCustomOffer()->IsOnCooldown());
    EXPECT_EQ(SaveKeys::CurrentCustomOfferStartTime.Value(), startTime + hour);
}

TEST_F(OffersTest, ABoughtCustomOfferLeadsOnAfterItsFullCooldown) {
    // The limit is set far above the price of 2.99, so that the purchase itself does not shut the
    // player out of the next offer.
    settings["CUSTOM_OFFER_MAX_SPENDING"] = "100";
    Start();
    StoreManager::Instance()->BillingConnected();
    Offers().BuyCustomOffer(*Offers().CurrentCustomOffer());
    Step();
    // The store's answer is played by hand by running the completion as a routine, and the frames
    // after it let the routine finish.
    StoreManager::Instance()->StartRoutine(StoreManager::Instance()->OnPurchaseCompleted(true, false));
    Step(2);
    ASSERT_EQ(CurrentId(), "second");
    // The cooldown runs from the purchase at hour 0, so the next offer is due at hour 5. An
    // unbought offer would first run its 2 hours and lead on at hour 7.
    EXPECT_EQ(SaveKeys::CurrentCustomOfferStartTime.Value(), startTime + 5 * hour);
    EXPECT_EQ(player->HardCurrency(), 12 + 40);
}

namespace {

// With usesDuration the offer lasts 10 hours from when it is made, and the two moments are left at
// 0. Without it, the window between start and end decides.
ConfigData::Attributes SaleRow(const std::string& conditions, bool usesDuration = true, std::int64_t start = 0,
                               std::int64_t end = 0) {
    return {{"id", "sale"},
            {"product", "sale"},
            {"visual", "starter_pack"},
            {"priority", "2"},
            {"usesDuration", usesDuration ? "TRUE" : "FALSE"},
            {"duration", "10"},
            {"startTime", std::to_string(start)},
            {"endTime", std::to_string(end)},
            {"nowOrNever", "FALSE"},
            {"conditions", conditions}};
}

}  // namespace

TEST_F(OffersTest, ConditionsDecideWhetherASpecialOfferIsMade) {
    Start();
    player->SetLevel(3);
    SaveKeys::LoseStreak.SetValue(1);
    SaveKeys::PlayerAge.SetValue(30);
    // Builds one condition from its type and value and judges it against the player as set up
    // above: level 3, one loss in a row, aged 30.
    const auto holds = [](const std::string& type, const std::string& value) {
        return SpecialOfferCondition{*ParseEnum<SpecialOfferConditionType>(type), value}.IsTrue();
    };
    // On level 3 the level last won is 2, while a loss belongs to level 3 itself.
    EXPECT_TRUE(holds("WinLevel", "2"));
    EXPECT_FALSE(holds("WinLevel", "3"));
    EXPECT_TRUE(holds("LoseLevel", "3"));
    EXPECT_TRUE(holds("MinLevel", "3"));
    // A value that is no number makes the condition false.
    EXPECT_FALSE(holds("MinLevel", "x"));
    EXPECT_TRUE(holds("IsUnder13", "TRUE")) << "\"TRUE\" is read as false, which a grown-up player matches";
    EXPECT_FALSE(holds("Platform", "android"));

    // The spelling "minlevel" is accepted whatever its case. The unknown condition is dropped with
    // a warning, and the offer is still made with the one that is left.
    const std::optional<SpecialOffer> offer =
        SpecialOfferManager::Instance()->CreateSpecialOffer("sale", SaleRow(R"({"Conditions": [
            {"Condition": "minlevel", "Value": "4"}, {"Condition": "Luck", "Value": "1"}]})"));
    ASSERT_TRUE(offer);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Unknown SpecialOfferCondition : Luck")));
    EXPECT_EQ(offer->VisualType, SpecialOfferVisualType::STARTER_PACK);
    EXPECT_EQ(offer->Conditions.size(), 1u);
    EXPECT_FALSE(offer->IsTriggered());
    player->SetLevel(4);
    EXPECT_TRUE(offer->IsTriggered());
    // An empty condition text gives no offer at all, unlike an empty list of conditions, which
    // makes one that can start at once.
    EXPECT_FALSE(SpecialOfferManager::Instance()->CreateSpecialOffer("sale", SaleRow("")));
}

// What reading the table would do: the offer is made on entering a room, pauses the custom offers, runs out, and
// is never made again, also after a restart.
TEST_F(OffersTest, ASpecialOfferIsCountedDownAndEndedAcrossARestart) {
    // The manager is fetched again on each call, because every Start launches the game anew and
    // earlier pointers should not be relied on.
    const auto makeSale = [] {
        SpecialOfferManager& sales = *SpecialOfferManager::Instance();
        sales.AddSpecialOffer(*sales.CreateSpecialOffer("sale", SaleRow(R"({"Conditions": []})")));
        return &sales;
    };
    Start();
    SpecialOfferManager* sales = makeSale();
    InCastleAt(0);
    ASSERT_EQ(sales->ActiveSpecialOffers().size(), 1u);
    EXPECT_TRUE(Offers().IsPaused());
    // Active offers are saved by position, so the first one is found under "0".
    EXPECT_EQ(SaveKeys::SpecialOfferKeys.At("0").Value(), "sale");

    Start(2 * hour);
    sales = makeSale();
    // The offer has to be added before the import, which then puts back its saved start. Counted
    // from the restart it would end at hour 12 instead of 10.
    sales->ImportSerializedActiveOffers();
    ASSERT_EQ(sales->ActiveSpecialOffers().size(), 1u);
    EXPECT_EQ(sales->ActiveSpecialOffers()[0].EndTime(), startTime + 10 * hour) << "the saved start is restored";

    // An hour past its end, one step removes the offer and records it as completed. That record
    // keeps it from being made again at hour 12.
    SetClock(11 * hour);
    Step();
    EXPECT_TRUE(sales->ActiveSpecialOffers().empty());
    EXPECT_EQ(SaveKeys::SpecialOfferKeys.At("sale_completed").Value(), "True");

    Start(12 * hour);
    sales = makeSale();
    InCastleAt(12 * hour);
    EXPECT_TRUE(sales->ActiveSpecialOffers().empty()) << "a completed offer is never made again";
    EXPECT_FALSE(Offers().IsPaused());
    // The pause lengthened the first custom offer by the time that it lasted.
    ASSERT_EQ(CurrentId(), "first");
    // Its own 2 hours plus the 12 from the first room entry to this one make 14, so the offer
    // still runs.
    EXPECT_EQ(Offers().CurrentCustomOffer()->Duration(), 14 * hour);
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsStillActivated());
}

// Hours turned into seconds would pass the largest 32-bit number; such an offer lasts as long as can be, not minus.
TEST_F(OffersTest, LengthsTooLongForSecondsAreClampedRatherThanWrapped) {
    // 1,000,000 hours are 3,600,000,000 seconds, while an int ends at 2,147,483,647.
    SetTable("customOffers", Offer("first", "null", 1'000'000, 1'000'000, 20));
    Start();
    ASSERT_EQ(CurrentId(), "first");
    EXPECT_EQ(Offers().CurrentCustomOffer()->Duration(), std::numeric_limits<int>::max());
    EXPECT_TRUE(Offers().CurrentCustomOffer()->IsStillActivated());

    ConfigData::Attributes row = SaleRow(R"({"Conditions": []})");
    row["duration"] = "1000000";
    const SpecialOffer sale = *SpecialOfferManager::Instance()->CreateSpecialOffer("sale", row);
    // A special offer keeps its end as a 64-bit moment, so here the full length is expected. The
    // test widens its own factors first so that they cannot overflow either.
    EXPECT_EQ(sale.EndTime(), std::int64_t{startTime} + std::int64_t{1'000'000} * hour);
    EXPECT_TRUE(sale.IsStillActivated());
}

// A sale's window between two fixed moments may lie in any year, and its start is saved whole.
TEST_F(OffersTest, ASalesMomentsPast2038AreReadAndSavedWhole) {
    // This moment is beyond the largest 32-bit number, so a narrowed copy anywhere on the way
    // would show up as a different time.
    constexpr std::int64_t year2100 = 4'102'444'800;
    Start();
    SpecialOfferManager& sales = *SpecialOfferManager::Instance();
    const std::optional<SpecialOffer> sale =
        sales.CreateSpecialOffer("sale", SaleRow(R"({"Conditions": []})", false, startTime, year2100));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->EndTime(), year2100);
    EXPECT_TRUE(sale->IsStillActivated());
    // This window opens only at that far moment, so the offer is made but is not yet active.
    const std::optional<SpecialOffer> later =
        sales.CreateSpecialOffer("later", SaleRow(R"({"Conditions": []})", false, year2100, year2100 + hour));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->StartTime, year2100);
    EXPECT_FALSE(later->IsStillActivated()) << "it has not begun";

    sales.AddSpecialOffer(*sale);
    InCastleAt(0);
    ASSERT_EQ(sales.ActiveSpecialOffers().size(), 1u);
    // Writes the save to storage before the restart, so that the import below has the start to
    // read back.
    Save().Save();
    Start(hour);
    SpecialOfferManager& restarted = *SpecialOfferManager::Instance();
    // The row must be offered again with the same id before the import can match it to the saved
    // start.
    restarted.AddSpecialOffer(
        *restarted.CreateSpecialOffer("sale", SaleRow(R"({"Conditions": []})", false, startTime, year2100)));
    restarted.ImportSerializedActiveOffers();
    ASSERT_EQ(restarted.ActiveSpecialOffers().size(), 1u);
    EXPECT_EQ(restarted.ActiveSpecialOffers()[0].StartTime, startTime);
    EXPECT_EQ(restarted.ActiveSpecialOffers()[0].EndTime(), year2100);
}

// The player is told a day before a special offer ends, when it has more than a day and eight hours to run.
TEST_F(OffersTest, TheEndOfASaleIsAnnouncedADayAhead) {
    SetTable("notifications", R"({"id": "sale", "type": "SaleEnd", "days": "", "title": "NOTIFICATION_TITLE",
                                  "texts": "[\"NOTIFICATION_AWAY_TEA\"]"})");
    const auto saleEndDelays = [this](int hours) {
        Start();
        NotificationsManager::SetNotificationPermission(true);
        SpecialOfferManager& sales = *SpecialOfferManager::Instance();
        ConfigData::Attributes row = SaleRow(R"({"Conditions": []})");
        row["duration"] = std::to_string(hours);
        // The length is part of the id, so the second run makes an offer of its own and does not
        // meet what the first one saved.
        sales.AddSpecialOffer(*sales.CreateSpecialOffer("sale" + std::to_string(hours), row));
        InCastleAt(0);
        // Reminders are scheduled when the player leaves, so nothing is on the device before this
        // call.
        player->UpdateLogout();
        std::vector<std::int64_t> delays;
        for (const auto& [id, notification] : RecordingDevice::Current().notifications) {
            delays.push_back(notification.delay.count());
        }
        return delays;
    };
    // 40 hours are more than 24 + 8 = 32, so the reminder comes after 40 - 24 = 16 hours. 30 hours
    // are fewer, and none is scheduled.
    EXPECT_THAT(saleEndDelays(40), ElementsAre(16 * hour));
    EXPECT_THAT(saleEndDelays(30), testing::IsEmpty());
}
