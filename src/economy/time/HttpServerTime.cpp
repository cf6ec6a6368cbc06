/*
 * Learns the time from the date header of web replies and carries it forward with the engine's
 * unscaled clock. GetServerTime starts Query, which tries the servers in order until one gives a
 * date, stores it in the shared state and then raises the result. The static getters read that
 * state alone, so they start no request and have no time to give before the first success.
 */
#include "economy/time/HttpServerTime.h"

#include "engine/Engine.h"
#include "engine/base/DateText.h"
#include "engine/platform/Device.h"

REGISTER_TYPE(HttpServerTime, Component);

namespace {

constexpr char builtInServers[] =
    "https://example.com/pixel.png | https://example.org/pixel.png | https://example.net/pixel.png";

/// What is known outlasts the component, which goes with its scene.
struct ServerTimeState {
    Ref<HttpServerTime> instance;
    std::optional<UtcTime> lastServerTime;
    // So far back that the first request passes the delay check: 5 seconds after the start, 5 -
    // (-999999) gives 1000004 seconds since the last check.
    double lastServerCheckTime = -999999;
    int lastServerIdx = -1;
};

ServerTimeState& State() { return WorldState<ServerTimeState>(); }

}  // namespace

Ref<HttpServerTime> HttpServerTime::Instance() {
    // The new component enters itself into the state in OnWake, which must have run by the time
    // the state is read again below.
    if (!State().instance) SceneObject::Create("ServerTime")->AddComponent<HttpServerTime>();
    return State().instance;
}

std::optional<UtcTime> HttpServerTime::LastReceivedServerTime() { return State().lastServerTime; }

std::optional<UtcTime> HttpServerTime::LastExtrapolatedUniversalServerTime() {
    if (!State().lastServerTime) return std::nullopt;
    // A reply stored at 100.0 and read at 160.5 adds 60.5 seconds, that is 60500 milliseconds.
    const std::chrono::duration<double> passed(Time::Unscaled() - State().lastServerCheckTime);
    return *State().lastServerTime + std::chrono::round<std::chrono::milliseconds>(passed);
}

double HttpServerTime::LastSyncTimeSinceStartup() { return State().lastServerCheckTime; }

int HttpServerTime::LastRespondedServerIdx() { return State().lastServerIdx; }

void HttpServerTime::DebugDictionary(std::string_view message, const std::map<std::string, std::string>& entries) {
    Log::Info("{}", message);
    for (const auto& [key, value] : entries) Log::Info("{0}: {1}", key, value);
}

std::string HttpServerTime::LastRespondedServerUrl() const {
    const int index = State().lastServerIdx;
    // The index is shared state while the list belongs to the component, so a later component may
    // hold a list too short for it. The check also covers -1, when no server has answered yet.
    return index >= 0 && index < std::ssize(timeServers) ? timeServers[index] : "";
}

void HttpServerTime::InitTimeServerList(std::string_view serverURLs, bool forceReset) {
    // A list that is already there stays unless a reset is forced, so the servers passed to
    // GetServerTime count only while there are none.
    if (!timeServers.empty() && !forceReset) return;
    timeServers.clear();
    for (const std::string& url : Strings::Split(serverURLs, '|')) timeServers.emplace_back(Strings::Trim(url));
}

void HttpServerTime::GetServerTime(std::string_view serverURLs) {
    InitTimeServerList(serverURLs, false);
    GetServerTime();
}

void HttpServerTime::GetServerTime() {
    // A call during a running query starts nothing; the result raised at the end of that query has
    // to serve it too.
    if (isWaitingForTime) return;
    // The check time moves only on success, so after a failed round the next call may query again
    // at once.
    if (Time::Unscaled() - State().lastServerCheckTime >= serverCheckDelay) {
        StartRoutine(Query());
        return;
    }
    Log::Warning("[HttpServerTime] Querying within the delay limit: {} seconds! Returning last received server time...",
                 serverCheckDelay);
    // Reports success if a time was ever received, even though nothing was fetched now.
    RaiseOnTimeReceived(State().lastServerTime.has_value());
}

void HttpServerTime::OnWake() {
    if (State().instance) {
        // The first component stays the shared one; a later one removes its whole object.
        Object().Destroy();
    } else {
        State().instance = this;
    }
}

Routine HttpServerTime::Query() {
    isWaitingForTime = true;
    bool success = false;
    for (int index = 0; index < std::ssize(timeServers) && !success; ++index) {
        // Copied, because a forced InitTimeServerList could rebuild the list while this routine
        // waits for the reply.
        const std::string server = timeServers[index];
        // The random part gets the request past caches, which would answer with an old date.
        lastURLChecked = fmt::format("{}?t={}", server, Random::Value());
        httpRequest = Device::Current().Fetch(lastURLChecked);
        co_await AwaitReply();
        if (const std::optional<UtcTime> time = ReadReply(server)) {
            State().lastServerTime = time;
            State().lastServerIdx = index;
            State().lastServerCheckTime = Time::Unscaled();
            success = true;
        }
    }
    // The waiting flag is still set here, so a GetServerTime call made while the result is being
    // raised returns without starting a query.
    RaiseOnTimeReceived(success);
    httpRequest.reset();
    isWaitingForTime = false;
}

Routine HttpServerTime::AwaitReply() {
    const double start = Time::Unscaled();
    while (!httpRequest->IsDone()) {
        if (Time::Unscaled() - start >= timeoutDelay) {
            Log::Warning("[HttpServerTime] Timeout expired!");
            // An empty request is how ReadReply recognizes the timeout. The limit holds for each
            // server, so with 10 seconds three silent servers take about 30.
            httpRequest.reset();
            co_return;
        }
        co_await NextFrame{};
    }
}

std::optional<UtcTime> HttpServerTime::ReadReply(const std::string& server) const {
    if (!httpRequest) {
        Log::Warning("[HttpServerTime] Time server timed out: {}", server);
        return std::nullopt;
    }
    if (!httpRequest->Error().empty()) {
        Log::Info("[HttpServerTime] Failed connection to server: {} error: {}", server, httpRequest->Error());
        return std::nullopt;
    }
    const auto date = httpRequest->Headers().find("DATE");
    if (date == httpRequest->Headers().end()) {
        Log::Warning("[HttpServerTime] Couldn't find DATE key in the response headers from server: {}", server);
        return std::nullopt;
    }
    const std::optional<UtcTime> time = ParseDateText(date->second);
    if (!time) Log::Warning("[HttpServerTime] Couldn't parse date time from server: {}", date->second);
    return time;
}

void HttpServerTimeExtensions::GetBrimoraServerTime(HttpServerTime& serverTime) {
    // Has no effect on the list when the component already has servers; the query then goes to
    // those.
    serverTime.GetServerTime(builtInServers);
}
