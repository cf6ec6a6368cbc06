/*
 * Connects the analytics modules to the application's life cycle and to events from bundles and
 * configuration. OnSingletonAwake collects the modules, initialises them and only then subscribes,
 * so no event reaches a module before its Init. Start, pause and resume are passed to the modules
 * directly.
 */
#include "services/analytics/AnalyticManager.h"

#include "content/QuillaryAssetBundleManager.h"
#include "data/ConfigManager.h"
#include "services/GameSituation.h"

REGISTER_TYPE(AnalyticManager, Component);

std::string AnalyticManager::RoundToNearest(float number, float divisor) {
    // 47 with a divisor of 10 gives "5", not "50".
    return std::to_string(RoundToInt(number / divisor));
}

void AnalyticManager::LogIAP(const std::string& productId, int hardCurrency, const std::string& money,
                             const std::string& purchaseReceipt, const std::string& transactionReceipt,
                             const std::string& type, const std::string& subtype, const std::string& productName) {
    // A price text that does not parse as a number is reported as 0.
    Report(&Module::LogIAP, productId, hardCurrency, Strings::ParseFloat(money).value_or(0), "USD", "US",
           purchaseReceipt, transactionReceipt, type, subtype, productName);
}

void AnalyticManager::OnSingletonAwake() {
    // Collected once, and before the first Report, which would otherwise loop over nothing. A
    // module added to the object later gets no reports.
    analyticsModule = Object().GetComponents<Module>();
    Report(&Module::Init);

    using Bundles = QuillaryAssetBundleManager;
    Bundles::OnAssetLoadStarted.Subscribe(this, &AnalyticManager::LogAssetLoadStarted);
    Bundles::OnAssetLoadCompleted.Subscribe(this, &AnalyticManager::LogAssetLoadCompleted);
    Bundles::OnAssetDownloadStarted.Subscribe(this, &AnalyticManager::LogAssetDownloadStarted);
    Bundles::OnAssetDownloadCompleted.Subscribe(this, &AnalyticManager::LogAssetDownloadCompleted);
    ConfigManager::OnValuesInitialized.Subscribe(this, &AnalyticManager::LogTestImpression);
}

void AnalyticManager::OnStart() {
    for (const Ref<Module>& module : analyticsModule) {
        module->LogAppStart();
        module->LogAppForeground();
    }
}

void AnalyticManager::OnAppPause(bool paused) {
    for (const Ref<Module>& module : analyticsModule) {
        // The two branches mirror each other: the background timer starts after the app has gone
        // to the background, and completes before it is reported in the foreground. Player info is
        // held back while a purchase is in progress.
        if (paused) {
            module->LogAppBackground();
            module->LogBackgroundTimerStarted();
            if (!GameSituation::Current().isPurchaseInProgress) module->LogPlayerInfo();
        } else {
            module->LogBackgroundTimerCompleted();
            module->LogAppForeground();
        }
    }
}

void AnalyticManager::ReportVideoAd(void (Module::*operation)(Location), const std::string& adActionType,
                                    Location location) {
    // A video step reaches the modules twice, first as its own report and then as a summary
    // carrying the action's text.
    Report(operation, location);
    LogVideoAdSummary(adActionType, location);
}
