#pragma once

#include "core/singletons/SingletonBehaviour.h"

namespace Quillary {

/// Announces a connection check at intervals. The game plays offline, so the answer is always no.
class NetworkChecker : public SingletonBehaviour<NetworkChecker> {
public:
    Event<> NetworkCheckCompleted;

    /// Reads the configuration and starts the checks, with the first in the next frame.
    void CheckNetworkConnection();
    void CheckConnection();
    /// No ping is sent.
    void CheckPing(std::string_view /*hostNameOrAddress*/) { CheckConnection(); }
    bool HasInternetConnection() const { return false; }
    bool IsNetworkReachable() const { return false; }

private:
    void OnFrame() override;

    float networkCheckInterval = 0;
    int pingTimeoutInMS = 1000;
    bool canCheckConnection = false;
    bool isCheckingConnection = false;
    float timer = 0;
};

}  // namespace Quillary

using Quillary::NetworkChecker;
