#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "economy/store/StoreProduct.h"
#include "services/analytics/AnalyticModuleBase.h"

/// The real-money catalogue of the device's country, and the purchase flow of the shop and the offers. No billing
/// service is connected in this build, so every purchase ends in the message that the store could not be reached.
class StoreManager : public SingletonBehaviour<StoreManager> {
public:
    using Location = AnalyticModuleBase::Location;
    /// The product, success, a test purchase, cancelled.
    using PurchaseCallback =
        std::function<void(const StoreProduct* product, bool success, bool testing, bool canceled)>;

    // The billing service's result codes.
    static constexpr int Billing_Response_Result_Ok = 0;
    static constexpr int Billing_Response_Result_User_Canceled = -1005;
    static constexpr int Billing_Response_Result_Service_Unavailable = 2;
    static constexpr int Billing_Response_Result_Billing_Unavailable = 3;
    static constexpr int Billing_Response_Result_Item_Unavailable = 4;
    static constexpr int Billing_Response_Result_Developer_error = 5;
    static constexpr int Billing_Response_Result_Error = 6;
    static constexpr int Billing_Response_Result_Already_Owned = 7;
    static constexpr int Billing_Response_Result_Item_Not_Owned = 8;

    static void Describe(TypeBuilder<StoreManager>& type);

    /// Rebuilds the catalogue from the table "hcStore"; the products are replaced, so keep none by address.
    void LoadStore();
    const std::vector<StoreProduct>& Products() const { return products; }
    /// Null when there is none.
    const StoreProduct* GetProduct(const std::string& productBundle) const;
    const StoreProduct* GetProductNamed(const std::string& name) const;
    /// Starts a purchase for the shop or an offer; `onSuccess` runs once the pack is granted.
    void PurchaseStoreProduct(const StoreProduct& product, Location location, Callback onSuccess, std::string type,
                              std::string subtype);
    /// Always false: a purchase that starts reports its result later.
    bool Purchase(const StoreProduct& product, PurchaseCallback callback);
    void SetPendingPurchase(const std::string& productId, PurchaseCallback callback);
    void HandlePendingPurchase();
    void HandlePurchaseResult(const StoreProduct* product, bool success, bool testing, bool canceled);
    bool IsPurchasing() const { return currentPurchase.has_value(); }
    bool CanMakePurchases() const { return storeAvailable; }
    void ShowPurchaseShield();
    void HidePurchaseShield();
    void InitProducts() { storeAvailable = false; }
    void OnGoogleLogin(bool success);
    /// The end of the purchase under way, as the billing service reports it; nothing reports one in this build.
    Routine OnPurchaseCompleted(bool result, bool didCancel);
    Routine VerificationTimeOut();
    bool IsInSandboxEnvironment() const;
    void FireAttributionPurchaseEvent(const StoreProduct& product);
    const std::string& CurrencySymbol() const { return currencySymbol; }

    /// Where a billing binding tells that it is ready; nothing does in this build.
    void BillingConnected() { storeAvailable = true; }
    void SetupCallbacks() {}
    void CleanCallbacks() {}
    void billingSupportedEvent() {}
    void billingNotSupportedEvent(const std::string& error);
    void queryInventoryFailedEvent(const std::string& error);
    void purchaseCompleteAwaitingVerificationEvent(const std::string& purchaseData, const std::string& signature);
    void purchaseVerifiedEvent() {}
    void purchaseFailedEvent(const std::string& /*error*/, int /*response*/) {}
    void Receive(const std::string& responseFromLibrary);

private:
    void OnSingletonAwake() override {}
    void OnSingletonDestroy() override {}
    void CreateStoreProduct(const Json& element);

    Ref<SceneObject> purchaseShield;
    std::vector<StoreProduct> products;
    std::optional<StoreProduct> currentPurchase;
    PurchaseCallback purchaseCallback;
    Callback purchaseSuccessCallback;
    Location purchaseLocation = Location::BuyHardCurrency;
    std::string purchaseType;
    std::string purchaseSubtype;
    RoutineHandle androidIAPTimeout;
    std::string currencySymbol = "$";
    bool storeAvailable = false;
    std::optional<StoreProduct> pendingPurchase;
};
