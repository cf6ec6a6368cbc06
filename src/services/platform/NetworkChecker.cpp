/*
 * Raises NetworkCheckCompleted at a configured interval. CheckNetworkConnection loads the settings
 * and starts the timer that OnFrame advances.
 */
#include "services/platform/NetworkChecker.h"

#include "data/ConfigManager.h"

REGISTER_TYPE(NetworkChecker, Component);

void NetworkChecker::CheckNetworkConnection() {
    if (isCheckingConnection) return;
    networkCheckInterval = ConfigManager::General().GetFloat("INTERNET_CONNECTION_CHECK_INTERVAL");
    pingTimeoutInMS = ConfigManager::General().GetInt("INTERNET_CONNECTION_CHECK_TIMEOUT_IN_MS");
    canCheckConnection = true;
    // Starting at the full interval makes the first check fall due on the next frame.
    timer = networkCheckInterval;
}

void NetworkChecker::CheckConnection() {
    if (isCheckingConnection) return;
    // The flag is up while listeners run, so one that calls back into either check method returns
    // at once.
    isCheckingConnection = true;
    NetworkCheckCompleted.Raise();
    isCheckingConnection = false;
}

void NetworkChecker::OnFrame() {
    if (!canCheckConnection) return;
    timer += Time::Delta();
    if (timer < networkCheckInterval) return;
    // Any overshoot is discarded: with an interval of 10, reaching 10.3 starts again from 0.
    timer = 0;
    CheckConnection();
}
