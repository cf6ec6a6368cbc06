/*
 * Keeps one instance across scenes and hands the product locales it receives to its listeners.
 */
#include "services/platform/StoreKitUtilsBinding.h"

#include "engine/Engine.h"

REGISTER_TYPE(StoreKitUtilsBinding, Component);

Ref<StoreKitUtilsBinding> StoreKitUtilsBinding::Instance() {
    constexpr char name[] = "StoreKitUtilsBinding";
    // The new object is not assigned here: `instance` is set by its `OnWake`, on which the return
    // relies.
    if (!instance && !dontReload) Instantiate(name)->SetName(name);
    return instance;
}

void StoreKitUtilsBinding::ProductLocaleReceived(const std::string& locale) {
    Log::Info("PRODUCT LOCALE RECEIVED: {}", locale);
    OnProductLocaleReceived.Raise(locale == "error" ? "US" : locale);
}

void StoreKitUtilsBinding::OnWake() {
    instance = this;
    Object().KeepAcrossScenes();
}
