#pragma once

#include <map>

#include "engine/base/Time.h"
#include "engine/io/WebRequest.h"
#include "engine/world/Component.h"

/// Learns the time from the "Date" header of the first web server on a list that answers.
class HttpServerTime : public Component {
public:
    static constexpr float serverCheckDelay = 5;
    static constexpr float timeoutDelay = 10;

    /// After every query, with its success.
    static inline Event<bool> OnTimeReceived;

    static Ref<HttpServerTime> Instance();
    static std::optional<UtcTime> LastReceivedServerTime();
    static std::optional<UtcTime> LastUtcReceivedTime() { return LastReceivedServerTime(); }
    /// The last answer, moved on by the time that has passed since.
    static std::optional<UtcTime> LastExtrapolatedUniversalServerTime();
    static double LastSyncTimeSinceStartup();
    /// -1 before any answer.
    static int LastRespondedServerIdx();
    static void RaiseOnTimeReceived(bool success) { OnTimeReceived.Raise(success); }
    static void RaiseOnServerResponse(bool success) { OnTimeReceived.Raise(success); }
    static void DebugDictionary(std::string_view message, const std::map<std::string, std::string>& entries);

    std::string LastRespondedServerUrl() const;
    const std::string& LastURLChecked() const { return lastURLChecked; }
    /// The addresses are separated by "|".
    void InitTimeServerList(std::string_view serverURLs, bool forceReset);
    void GetServerTime(std::string_view serverURLs);
    void GetServerTime();

private:
    void OnWake() override;
    void OnDestroy() override { httpRequest.reset(); }
    Routine Query();
    Routine AwaitReply();
    std::optional<UtcTime> ReadReply(const std::string& server) const;

    std::unique_ptr<WebRequest> httpRequest;
    std::vector<std::string> timeServers;
    bool isWaitingForTime = false;
    std::string lastURLChecked;
};

namespace HttpServerTimeExtensions {

/// Queries the game's own list of servers, unless another has been set.
void GetBrimoraServerTime(HttpServerTime& serverTime);

}  // namespace HttpServerTimeExtensions
