/*
 * Checks the store catalogue, the purchase flow, the advert rewards and the shop popup against
 * product tables built as text. Product() and Row() make the table, Launch() starts the game with
 * it, and LoadStore() then filters it by country and age into the list that the popup shows. A
 * purchase runs from Buy(), which makes it current, to Complete(), which plays the answer of the
 * billing service. Both step the world afterwards, since popups and routines need frames to run.
 * Adverts take a similar path, with FakeNetwork standing in for the provider.
 */
#include "economy/EconomyTest.h"
#include "economy/adverts/VideoAdsManager.h"
#include "economy/adverts/WatchAdsPopup.h"
#include "economy/adverts/WatchAdsRewardsPopup.h"
#include "economy/store/HardCurrencyPopup.h"
#include "economy/store/ShopConfirmPurchasePopup.h"
#include "economy/store/ShopHardCurrencyButton.h"
#include "economy/store/StoreManager.h"
#include "engine/platform/RecordingDevice.h"
#include "engine/widgets/Image.h"
#include "save/SaveKeys.h"
#include "ui/popups/MessagePopup.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Doubled braces are literal in the format string. The extra text lands just before the closing
// brace, so it must start with a comma. It may repeat a key such as Coppa or Price, in which case
// the later value is the one the store reads.
std::string Product(const std::string& bundle, const std::string& extra = {}) {
    return fmt::format(
        R"({{"AndroidBundle": "{0}", "Name": "{0}_name", "Coppa": "both", "Amount": "50", "Price": "4.99",
        "SoftCurrency": "100", "Lives": "0", "Powerup1": "2", "Powerup2": "0", "Powerup3": "0", "Powerup4": "0"{1}}})",
        bundle, extra);
}

std::string Row(const std::string& id, const std::vector<std::string>& products) {
    // The product list goes in as text inside the value field, not as a nested array. Dump()
    // escapes its quotes.
    return Json::Object({{"id", id}, {"value", "[" + Strings::Join(products, ",") + "]"}}).Dump();
}

class StoreTest : public EconomyTest {
protected:
    // Runs before any Launch(). A test that calls SetTable() again for hcStore replaces both of
    // these rows.
    StoreTest() {
        settings["DEFAULT_STOREPRODUCT_REGION"] = "DEFAULT";
        SetTable("hcStore", Row("DEFAULT", {Product("pack.default")}) + "," + Row("FR", {Product("pack.fr")}));
    }

    static StoreManager& Store() { return *StoreManager::Instance(); }
    static std::vector<std::string> Bundles() {
        std::vector<std::string> bundles;
        for (const StoreProduct& product : Store().Products()) bundles.push_back(product.Bundle);
        return bundles;
    }
    /// The message popup on screen, by its title's text key.
    static std::string ShownTitle() {
        // Answers an empty string when there is no popup, no title label or no text key, so a
        // comparison fails cleanly instead of dereferencing null.
        const Ref<MessagePopup> popup = FindComponent<MessagePopup>();
        return popup && popup->titleText ? popup->titleText->TextKey().value_or("") : "";
    }
    // The callback counts the purchases reported as successful, and the frame after it lets a
    // refusal put its message on screen.
    void Buy(const StoreProduct& product) {
        Store().PurchaseStoreProduct(
            product, GameManager::Location::BuyHardCurrency, [this] { ++successes; }, "diamonds", "consumable");
        Step();
    }
    // True with false is a purchase made, false with false a failure, and false with true a
    // cancellation by the player. The two frames let the routine run to its end.
    void Complete(bool result, bool didCancel) {
        Store().StartRoutine(Store().OnPurchaseCompleted(result, didCancel));
        Step(2);
    }

    int successes = 0;
};

}  // namespace

TEST_F(StoreTest, TheCatalogueIsTheCountrysOrElseTheDefaultRegions) {
    Launch();
    RecordingDevice::Current().locale.country = "FR";
    Store().LoadStore();
    EXPECT_THAT(Bundles(), ElementsAre("pack.fr"));

    // The country is looked up on each LoadStore(), so no new launch is needed. DE has no row and
    // falls back to the default region.
    RecordingDevice::Current().locale.country = "DE";
    Store().LoadStore();
    EXPECT_THAT(Bundles(), ElementsAre("pack.default"));

    settings["DEFAULT_STOREPRODUCT_REGION"] = "";
    Launch();
    Store().LoadStore();
    // With neither a row for the country nor a usable default, the store is empty and logs a
    // warning.
    EXPECT_TRUE(Bundles().empty());
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Can't find the default store products name")));
}

TEST_F(StoreTest, AProductIsListedForItsAudienceAndReadAsConfigured) {
    SetTable("hcStore",
             Row("DEFAULT", {Product("under", R"(, "Coppa": "under")"), Product("over", R"(, "Coppa": "over")"),
                             Product("nobody", R"(, "Coppa": "")"), Product("off", R"(, "Disabled": "TRUE")"),
                             Product("lower", R"(, "Disabled": "true", "Tab": "Promo")"),
                             Product("odd", R"(, "Tab": "Specials")")}));
    Launch();
    RecordingDevice::Current().locale.country = "DE";
    // An age of 30 admits products marked over and both, and an age of 9 admits under and both.
    // The age is read when the store loads, so changing it takes another LoadStore().
    SaveKeys::PlayerAge.SetValue(30);
    Store().LoadStore();
    // The product named lower stays listed because only the upper-case TRUE disables a product.
    EXPECT_THAT(Bundles(), ElementsAre("over", "lower", "odd"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Couldn't find the right tab for : Specials")));
    EXPECT_EQ(Store().GetProduct("lower")->Tab, HardCurrencyTab::Promo);
    // An unknown tab does not cost the product its place: it is filed under Gems, with a warning.
    EXPECT_EQ(Store().GetProduct("odd")->Tab, HardCurrencyTab::Gems);
    const StoreProduct& product = *Store().GetProduct("over");
    EXPECT_EQ(product.Price, "$4.99");
    EXPECT_EQ(product.LocalizedPrice, "4.99");

    SaveKeys::PlayerAge.SetValue(9);
    Store().LoadStore();
    EXPECT_THAT(Bundles(), ElementsAre("under", "lower", "odd"));
}

TEST_F(StoreTest, UnlimitedLivesHoursDependOnWhetherThePlayerHasPaid) {
    SetTable("hcStore",
             Row("DEFAULT", {Product("endless", R"(, "InfiniteLivesPayer": "6", "InfiniteLivesNonPayer": "2")"),
                             Product("none")}));
    Launch();
    Store().LoadStore();
    EXPECT_EQ(Store().GetProduct("endless")->GetInfiniteLivesDuration(), 2);
    // Any spending above zero makes the player a payer. The hours are worked out when asked, so
    // the same loaded product goes from 2 to 6 without a reload.
    SaveKeys::LifetimeSpending.SetValue(0.01f);
    EXPECT_EQ(Store().GetProduct("endless")->GetInfiniteLivesDuration(), 6);
    // A product without these attributes gives 0 hours and a warning.
    EXPECT_EQ(Store().GetProduct("none")->GetInfiniteLivesDuration(), 0);
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Can't parse infinite lives data")));
}

// No billing service is connected, so every purchase asks the player to try again later, and none goes through.
TEST_F(StoreTest, WithoutBillingEveryPurchaseEndsInTheRefreshMessage) {
    Launch();
    Store().LoadStore();
    const int crystals = player->HardCurrency();
    // The second round shows that a refused purchase leaves nothing behind that would block the
    // next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Buy(*Store().GetProduct("pack.default"));
        EXPECT_EQ(ShownTitle(), "MENU_HCSTORE_REFRESH_FAILED_TITLE");
        EXPECT_FALSE(Store().IsPurchasing());
        // Closes the message and lets a frame pass, so the next round cannot mistake the old popup
        // for a new one.
        FindComponent<MessagePopup>()->OkButton();
        Step();
        EXPECT_FALSE(Store().CanMakePurchases());
    }
    EXPECT_EQ(player->HardCurrency(), crystals);
    EXPECT_EQ(successes, 0);
}

// What a billing binding would drive: a completed purchase grants the pack once, and a failed one stays current.
TEST_F(StoreTest, ACompletedPurchaseGrantsThePackAndCountsItsPrice) {
    Launch();
    Store().LoadStore();
    // From here a purchase stays current until Complete() answers it, instead of ending at once in
    // the refresh message.
    Store().BillingConnected();
    const int crystals = player->HardCurrency();
    const int coins = player->Coins();
    const int hammers = player->GetNumPowerups(GameManager::Powerups::Hammer);

    Buy(*Store().GetProduct("pack.default"));
    EXPECT_TRUE(Store().IsPurchasing());
    Buy(*Store().GetProduct("pack.default"));  // refused while one is under way
    Complete(false, false);
    EXPECT_EQ(ShownTitle(), "MENU_HCSTORE_PURCHASE_FAILED_TITLE");
    EXPECT_TRUE(Store().IsPurchasing()) << "a failure that was not cancelled stays current";
    FindComponent<MessagePopup>()->OkButton();
    Step();

    // Completes the purchase that failed above, without a new Buy(), because it was still current.
    Complete(true, false);
    EXPECT_FALSE(Store().IsPurchasing());
    EXPECT_EQ(successes, 1);
    // The gains match Product(): an Amount of 50 crystals, 100 SoftCurrency coins and 2 hammers
    // from Powerup1. Exact sums also show that the refused second Buy() added nothing.
    EXPECT_EQ(player->HardCurrency(), crystals + 50);
    EXPECT_EQ(player->Coins(), coins + 100);
    EXPECT_EQ(player->GetNumPowerups(GameManager::Powerups::Hammer), hammers + 2);
    EXPECT_FLOAT_EQ(SaveKeys::LifetimeSpending.Value(), 4.99f);
    EXPECT_TRUE(GameManager::IsPayingUser());

    Buy(*Store().GetProduct("pack.default"));
    // Unlike a failure, a cancellation ends the current purchase. The success count stays at 1.
    Complete(false, true);
    EXPECT_FALSE(Store().IsPurchasing());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FindComponent<MessagePopup>(), nullptr) << "a cancelled purchase shows nothing";
}

namespace {

/// An advert network whose videos are watched to the end, or closed early.
class FakeNetwork : public VideoAdsManager::AdvertNetwork {
public:
    explicit FakeNetwork(bool watchesToTheEnd) : watchesToTheEnd(watchesToTheEnd) {}
    // Ready for every unit except an empty id, so availability depends on whether a place has a
    // unit at all.
    bool IsReady(const std::string& adUnitId) override { return !adUnitId.empty(); }
    void Show(const std::string& adUnitId, std::function<void(bool finished)> onClosed) override {
        shown.push_back(adUnitId);
        // Reports back within Show() itself, so the test sees the outcome without stepping the
        // world.
        if (onClosed) onClosed(watchesToTheEnd);
    }

    bool watchesToTheEnd;
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(StoreTest, AdvertsAreNeverAvailableUntilANetworkIsBound) {
    Launch();
    const Ref<VideoAdsManager> adverts = VideoAdsManager::Instance();
    int completed = 0;
    adverts->LoadAdsIds();
    // Without a network the callback must not run, or the player would be rewarded for a video
    // that never played.
    adverts->ShowAds(GameManager::Location::DailyReward, [&] { ++completed; });
    EXPECT_FALSE(adverts->IsAdsAvailable(GameManager::Location::DailyReward));
    EXPECT_FALSE(adverts->IsInterstitialAvailable(GameManager::Location::WinScreen));
    EXPECT_EQ(completed, 0);

    for (const bool watched : {true, false}) {
        auto network = std::make_unique<FakeNetwork>(watched);
        // The manager takes ownership, and the second round replaces the first network. Only the
        // round watched to its end raises the count, which leaves it at 1.
        adverts->SetAdvertNetwork(std::move(network));
        EXPECT_TRUE(adverts->IsAdsAvailable(GameManager::Location::DailyReward));
        EXPECT_FALSE(adverts->IsAdsAvailable(GameManager::Location::Room)) << "no unit for that place";
        adverts->ShowAds(GameManager::Location::DailyReward, [&] { ++completed; });
    }
    EXPECT_EQ(completed, 1) << "only a video watched to its end rewards";
}

TEST_F(StoreTest, TheVideoRewardShowsItsAmountAndOnlyItsOwnPicture) {
    Launch();
    for (const RewardType type : {RewardType::PowerupBomb, RewardType::BuildableObject}) {
        ShowWatchAdsRewardsPopup({.Type = type, .Amount = 3});
        const Ref<WatchAdsRewardsPopup> popup = FindComponent<WatchAdsRewardsPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Object().FindChild("Panel/Amount")->GetComponent<Label>()->Text(), "x3");
        std::vector<std::string> shown;
        for (const Ref<Image>& picture : popup->Object().FindChild("Panel/Picture")->GetComponentsInChildren<Image>()) {
            // The search also returns the image on the Picture object itself, which is the frame
            // and not a reward. A buildable object has no picture of its own, so its list stays
            // empty.
            if (picture->Object().Name() != "Picture") shown.push_back(picture->Object().Name());
        }
        EXPECT_EQ(shown,
                  type == RewardType::PowerupBomb ? std::vector<std::string>{"Bomb"} : std::vector<std::string>{});
        // The popup must be gone before the next round, or FindComponent() could return the old
        // one.
        popup->Close();
        Step();
    }
}

namespace {

std::vector<Ref<ShopHardCurrencyButton>> ShownPacks() { return FindComponents<ShopHardCurrencyButton>(); }

}  // namespace

// The shop shows whole rows of three packs, at most two rows.
TEST_F(StoreTest, TheShopShowsWholeRowsOfPacks) {
    // Packs are cut down to a multiple of three: 2 products fill no row, 5 fill one and leave two
    // out, and 8 fill two.
    for (const auto& [count, shown] : {std::pair{2, 0}, {5, 3}, {8, 6}}) {
        std::vector<std::string> products;
        for (int index = 0; index < count; ++index) products.push_back(Product(fmt::format("pack{}", index)));
        SetTable("hcStore", Row("DEFAULT", products));
        Launch();
        Store().LoadStore();
        ShowHardCurrencyPopup(GameManager::Location::Room);
        Step();
        EXPECT_EQ(ShownPacks().size(), static_cast<std::size_t>(shown)) << count << " products";
    }
}

TEST_F(StoreTest, APackReadsItsPriceTagAndLivesAndAsksBeforeAddingLives) {
    // Three products make exactly one whole row; with fewer, the popup would show no packs. Their
    // order here is the order of the buttons below.
    SetTable("hcStore", Row("DEFAULT", {Product("free", R"(, "Price": "0.00", "Tag": "None")"),
                                        Product("tagged", R"(, "Tag": "MENU_HCSTORE_TAG_BONUS_20")"),
                                        Product("endless", R"(, "InfiniteLivesNonPayer": "6")")}));
    Launch();
    Store().LoadStore();
    ShowHardCurrencyPopup(GameManager::Location::Room);
    Step();
    const std::vector<Ref<ShopHardCurrencyButton>> packs = ShownPacks();
    // Stops the test here on a wrong count, because label() indexes the list without checking.
    ASSERT_EQ(packs.size(), 3u);
    const auto label = [&](int pack, const char* path) {
        const Ref<SceneObject> object = packs[pack]->Object().FindChild(path);
        return object->IsActive() ? object->GetComponent<Label>()->Text() : std::string("hidden");
    };
    // A price of 0.00 reads as Free, and a tag of None hides the tag instead of printing it.
    EXPECT_EQ(label(0, "Price/Text"), "Free");
    EXPECT_EQ(label(0, "Tag/Text"), "hidden");
    EXPECT_EQ(label(1, "Tag/Text"), "+20%");
    EXPECT_EQ(label(1, "Lives/Text"), "hidden");
    // The player has not paid, so the label takes the non-payer hours.
    EXPECT_EQ(label(2, "Lives/Text"), "6h");

    packs[2]->OnClick();
    Step();
    EXPECT_TRUE(FindComponent<ShopConfirmPurchasePopup>()) << "unlimited lives are running, so it asks first";
}
