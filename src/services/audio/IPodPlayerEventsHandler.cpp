/*
 * Reports whether another music player is active, through two static events.
 */
#include "services/audio/IPodPlayerEventsHandler.h"

#include "engine/Engine.h"

REGISTER_TYPE(IPodPlayerEventsHandler, Component);

Ref<IPodPlayerEventsHandler> IPodPlayerEventsHandler::Instance() {
    const Ref<SceneObject> object = SceneObject::Create("IPodPlayerEventsHandler");
    object->KeepAcrossScenes();
    object->AddComponent<IPodPlayerEventsHandler>();
    return nullptr;
}

void IPodPlayerEventsHandler::CheckPlayStatus() {
    // The exchange stores the new state and hands back the old one. The change event is raised
    // only if they differ, while the checked event follows on every call.
    const bool wasPlaying = std::exchange(isIPodPlaying, IPodPlayerEventsBinding::IsIPodPlaying());
    if (isIPodPlaying != wasPlaying) OnIPodPlayStateChanged.Raise(isIPodPlaying);
    OnIPodPlayStatusChecked.Raise();
}
