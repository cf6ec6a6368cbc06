#pragma once

#include "engine/world/Component.h"

/// What a store may say of a product.
struct ProductInfoReceivedEventArgs {
    bool result = false;
    std::string message;
    std::string currency;
    std::string locale;
};

/// Asks for the locale of a store product. No store answers on this platform, so it is always "US".
class StoreKitUtilsBinding : public Component {
public:
    using ProductLocaleDelegate = Event<const std::string&>;

    /// Keeps `Instance` from making one.
    static inline bool dontReload = false;
    static Ref<StoreKitUtilsBinding> Instance();

    void RequestProductInformation(std::string_view /*identifier*/) { ProductLocaleReceived("error"); }
    void ProductLocaleReceived(const std::string& locale);

    ProductLocaleDelegate OnProductLocaleReceived;

private:
    void OnWake() override;

    static inline Ref<StoreKitUtilsBinding> instance;
};
