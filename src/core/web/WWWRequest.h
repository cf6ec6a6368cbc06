#pragma once

#include "engine/Engine.h"
#include "engine/io/WebRequest.h"

/// Fetches one address, across scene loads, and reports when the reply has come or its time is up.
class WWWRequest : public Component {
public:
    static constexpr float defaultTimeout = 30;

    static void Describe(TypeBuilder<WWWRequest>& type);
    static Ref<WWWRequest> CreateNew(std::string url, bool autoStart, float timeout = defaultTimeout);

    /// False when a request is under way already.
    bool StartRequest();
    bool HasFinished() const { return IsRequestDone() || hasTimedOut; }
    bool HasFinishedOk() const { return IsRequestDone() && httpRequest->Error().empty(); }
    /// Null before the start.
    const WebRequest* HttpRequest() const { return httpRequest.get(); }

    void OnWake() override { Object().KeepAcrossScenes(); }
    void OnStart() override;

    Event<WWWRequest&> OnFinishedRequest;

    std::string url;
    bool autoStart = false;
    /// Seconds that the time scale does not touch.
    float timeout = defaultTimeout;
    bool autoDestroy = true;

private:
    bool IsRequestDone() const { return httpRequest && httpRequest->IsDone(); }
    Routine Request();

    std::unique_ptr<WebRequest> httpRequest;
    bool inProgress = false;
    bool hasTimedOut = false;
};
