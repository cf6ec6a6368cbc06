/*
 * Opens the store's popups one after another at three screen sizes, takes a picture of each and
 * checks that no text runs over, then checks that starting over resets the custom offers. Both
 * tests begin with StartWithOffers, which writes a changed general table into a temporary player's
 * folder and starts the game on it. The popups are opened by direct calls to their managers and
 * show functions, so no offer has to fall due and no purchase has to be made.
 */
#include "economy/GameManager.h"
#include "economy/adverts/WatchAdsPopup.h"
#include "economy/adverts/WatchAdsRewardsPopup.h"
#include "economy/changelog/ChangelogPopup.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/offers/CustomOfferManager.h"
#include "economy/offers/CustomOfferPopup.h"
#include "economy/offers/SpecialOfferManager.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "economy/store/HardCurrencyPopup.h"
#include "economy/store/ShopConfirmPurchasePopup.h"
#include "economy/store/StoreManager.h"
#include "engine/assets/Paths.h"
#include "engine/io/File.h"
#include "game/GameTest.h"
#include "save/SaveKeys.h"
#include "ui/popups/MessagePopup.h"

namespace {

/// The popups of the store, the offers, the daily rewards, the changelog and the adverts, each at three screen
/// shapes, with what is switched off in this build switched on for the picture.
class StorePopupsTest : public GameTest {
protected:
    /// Custom offers run for this player, from the shipped configuration with the switch turned.
    void StartWithOffers(glm::ivec2 size) {
        // The replacements work on the raw text and need the exact spelling of the shipped file,
        // without spaces around the colon. If a shipped value changes, nothing is replaced and no
        // error is raised here; the tests notice it by the missing offer.
        std::string general = File::Read(Paths::Streaming() / "data" / "generalConfig.json");
        general = Strings::ReplaceAll(general, R"("CUSTOM_OFFERS_ENABLED","value":"FALSE")",
                                      R"("CUSTOM_OFFERS_ENABLED","value":"TRUE")");
        // A new player is below level 6, so the switch alone would not bring an offer.
        general = Strings::ReplaceAll(general, R"("CUSTOM_OFFERS_MIN_LEVEL","value":"6")",
                                      R"("CUSTOM_OFFERS_MIN_LEVEL","value":"0")");
        std::filesystem::create_directories(saveFolder.Path() / "data");
        File::Write(saveFolder.Path() / "data" / "generalConfig.json", general);
        Start({.data = saveFolder.Path(), .size = size});
        Do("until visible Play");
        Do("wait 1");
    }
    // Builds an offer from a row written out here, so the picture does not depend on the shipped
    // offers. It has no conditions, and the tests vary only its look and whether it is now or
    // never.
    static SpecialOffer Sale(const std::string& visual, bool nowOrNever) {
        const ConfigData::Attributes row = {{"id", "sale"},
                                            {"product", "offer_starter"},
                                            {"visual", visual},
                                            {"priority", "1"},
                                            {"usesDuration", "true"},
                                            {"duration", "30"},
                                            {"startTime", "0"},
                                            {"endTime", "0"},
                                            {"nowOrNever", nowOrNever ? "true" : "false"},
                                            {"conditions", R"({"Conditions": []})"}};
        return *SpecialOfferManager::Instance()->CreateSpecialOffer("sale", row);
    }
    // The result is dereferenced unchecked, so the name must be that of a product the store knows.
    static const StoreProduct& Product(const std::string& bundle) {
        return *StoreManager::Instance()->GetProduct(bundle);
    }

    // Belongs to the fixture and not to StartWithOffers, so the folder outlives the call and is
    // used again, its table overwritten, for each screen size.
    TempFolder saveFolder;
};

}  // namespace

// It leaves the pictures in the folder "store_popups" of the build.
TEST_F(StorePopupsTest, EveryPopupFitsEveryScreen) {
    using Location = AnalyticModuleBase::Location;
    // A map is walked in the order of its keys, so "changelog" comes first and "watch_ads_reward"
    // last, whatever the order here. The key is also part of the picture's file name and has to
    // suit one.
    const std::map<std::string, std::function<void()>> popups = {
        {"daily", [] { DailyRewardsManager::ForceDailyReward(); }},
        {"daily_picked",
         [this] {
             DailyRewardsManager::ForceDailyReward();
             // The popup needs a moment to appear before one of its plates can be tapped.
             Do("wait 0.5");
             Do("tap Plates/Plate2");
         }},
        {"changelog", [] { ShowChangelogPopup(1, 150, 10, [] {}); }},
        {"shop", [] { ShowHardCurrencyPopup(Location::Room); }},
        {"shop_bundles",
         [this] {
             ShowHardCurrencyPopup(Location::Room);
             Do("wait 0.5");
             Do("tap Tabs/Promo");
         }},
        {"confirm", [] { ShowConfirmPurchasePopup(Product("quillary.promo.hearth"), [] {}); }},
        {"store_closed",
         [] {
             StoreManager::Instance()->PurchaseStoreProduct(Product("quillary.crystals.pouch"), Location::Room, {},
                                                            "diamonds", "consumable");
         }},
        {"purchase_failed",
         [] {
             StoreManager::Instance()->HandlePurchaseResult(&Product("quillary.crystals.pouch"), false, false, false);
         }},
        {"custom_offer", [] { OpenCustomOfferPopup(); }},
        {"special_offer", [] { ShowSpecialOfferPopup(Sale("DEFAULT", false), {}); }},
        {"starter_pack", [] { ShowSpecialOfferPopup(Sale("STARTER_PACK", true), {}); }},
        {"watch_ads", [] { ShowWatchAdsPopup(); }},
        {"watch_ads_reward", [] { ShowWatchAdsRewardsPopup({.Type = RewardType::HardCurrency, .Amount = 5}); }},
    };
    const std::filesystem::path folder = Paths::Data().parent_path() / "store_popups";
    std::filesystem::create_directories(folder);
    // The first size spells out its type because the list's element type is deduced from it; the
    // braces that follow could not supply one.
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {2560, 1080}}) {
        StartWithOffers(size);
        // Without an offer the custom offer's popup has nothing to show, so the test stops here
        // instead of failing further on.
        ASSERT_TRUE(CustomOfferManager::Instance()->CurrentCustomOffer()) << "the offers are switched on";
        for (const auto& [name, show] : popups) {
            SCOPED_TRACE(fmt::format("{} at {}", name, size.x));
            show();
            Do("wait 1");
            // The picture is taken before the popup is checked and closed, so it shows the very
            // state that a failure speaks of.
            Do(fmt::format("shot {}/{}_{}.png", folder.string(), size.x, name));
            const Json ui = Do("ui");
            for (const Json& item : ui["items"].Items()) EXPECT_FALSE(item.Contains("overflows")) << item.Dump();
            // Exactly one: none means that the popup did not open, and two that the one before it
            // is still there.
            EXPECT_EQ(FindComponents<MessagePopup>().size(), 1u);
            // Closes however many there are, so that one failure does not spread to the popups
            // that follow.
            for (const Ref<MessagePopup>& popup : FindComponents<MessagePopup>()) popup->Close();
            Do("wait 0.5");
        }
    }
}

// Starting over forgets the chain of custom offers, so that the first offer comes again, with the new game's clock.
TEST_F(StorePopupsTest, StartingOverBeginsTheOffersAgain) {
    StartWithOffers({1280, 720});
    // The reference is used again after the game has started over, so the test relies on the
    // manager living through it.
    CustomOfferManager& offers = *CustomOfferManager::Instance();
    ASSERT_EQ(offers.CurrentCustomOffer()->Id, "welcome");
    // Moves the chain on from "welcome" to "return"; otherwise finding "welcome" at the end would
    // prove nothing.
    offers.GetNextCustomOffer(true, 0);
    ASSERT_EQ(offers.CurrentCustomOffer()->Id, "return");

    GameManager::Instance()->StartOver();
    Do("until scene Splash");
    Do("wait 1");
    ASSERT_TRUE(offers.CurrentCustomOffer());
    EXPECT_EQ(offers.CurrentCustomOffer()->Id, "welcome");
    // The saved id is checked besides the one in memory, as the next start would read the save.
    EXPECT_EQ(SaveKeys::CurrentCustomOfferId.Value(), "welcome");
    EXPECT_FALSE(StoreManager::Instance()->Products().empty());
}
