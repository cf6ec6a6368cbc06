/*
 * Runs one fetch at a time as a routine that polls each frame until the reply is in or the
 * deadline has passed. Both outcomes raise OnFinishedRequest, so listeners have to ask
 * HasFinishedOk which one it was.
 */
#include "core/web/WWWRequest.h"

#include "engine/platform/Device.h"

REGISTER_TYPE(WWWRequest, Component);

void WWWRequest::Describe(TypeBuilder<WWWRequest>& type) {
    type.Field("url", &WWWRequest::url);
    type.Field("autoStart", &WWWRequest::autoStart);
    type.Field("timeout", &WWWRequest::timeout);
    type.Field("autoDestroy", &WWWRequest::autoDestroy);
}

Ref<WWWRequest> WWWRequest::CreateNew(std::string url, bool autoStart, float timeout) {
    const Ref<WWWRequest> request = SceneObject::Create("WWWRequest")->AddComponent<WWWRequest>();
    request->url = std::move(url);
    request->autoStart = autoStart;
    request->timeout = timeout;
    return request;
}

void WWWRequest::OnStart() {
    // CreateNew fills in the fields after adding the component and relies on this running later.
    if (autoStart) StartRequest();
}

bool WWWRequest::StartRequest() {
    if (inProgress) return false;
    StartRoutine(Request());
    return true;
}

Routine WWWRequest::Request() {
    inProgress = true;
    hasTimedOut = false;
    httpRequest = Device::Current().Fetch(url);
    const double deadline = Time::Unscaled() + timeout;
    while (!IsRequestDone() && Time::Unscaled() <= deadline) co_await NextFrame{};

    // Checking again lets a reply that arrives in the deadline's last frame still count as
    // finished.
    if (!IsRequestDone()) {
        hasTimedOut = true;
        Log::Warning("[WWWRequest] Timeout expired for: {}", url);
    }
    inProgress = false;
    // inProgress is already false here, so a handler can start another fetch when autoDestroy is
    // off. With it on, the handler must take what it needs from the reply now, because the object
    // goes next.
    OnFinishedRequest.Raise(*this);
    if (autoDestroy) Object().Destroy();
}
