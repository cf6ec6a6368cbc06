/*
 * Creates the side button of an event instance, keeps it active while the instance has a state,
 * and turns a press into either the key popup or a level. The button keeps the instance id and
 * asks EventsManager for the rest on each press, so rebuilt tables leave it with no stale pointer.
 */
#include "economy/events/EventButton.h"

#include "content/QuillaryAssetBundleManager.h"
#include "economy/events/EventKeyCollectionPopup.h"
#include "economy/events/EventsManager.h"
#include "engine/Engine.h"
#include "ui/flow/AnchorButton.h"
#include "ui/flow/FlowButtonManager.h"

REGISTER_TYPE(EventButton, FlowButton);

void EventButton::Describe(TypeBuilder<EventButton>& type) { type.Method("OnClick", &EventButton::OnClick); }

// The anchor beside Play holds it, since no camera moves the side buttons to their anchors.
Ref<EventButton> EventButton::CreateButton(const std::string& id) {
    Ref<SceneObject> parent;
    // The first Play anchor with a layout group is taken; without one there is nowhere to put the
    // button, and the caller gets null.
    for (const Ref<AnchorButton>& anchor : FindComponents<AnchorButton>()) {
        if (anchor->anchorType == FlowButtonManager::ButtonAnchors::Anchor_Play && anchor->layoutGroup) {
            parent = Ref<SceneObject>(anchor->layoutGroup->Object());
            break;
        }
    }
    if (!parent) return nullptr;
    const auto buttonTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("EventButton");
    if (!buttonTemplate) return nullptr;
    const Ref<EventButton> button = Instantiate(buttonTemplate, parent)->GetComponent<EventButton>();
    if (button) button->id = id;
    return button;
}

bool EventButton::IsActivated() const {
    return EventsManager::Exists() && EventsManager::Instance()->StateOf(id) != nullptr;
}

void EventButton::OnClick() {
    const Ref<EventsManager> events = EventsManager::Instance();
    const EventInstance* instance = events->FindInstance(id);
    const EventNameData* name = instance ? events->FindEventName(instance->eventName) : nullptr;
    ActiveEventState* state = events->StateOf(id);
    // With the event's name or state missing, this falls through to StartEventLevel, which loads
    // nothing when it finds no level entry.
    if (name && state && name->eventType == EventsManager::EventType::KeyCollection) {
        ShowEventKeyCollectionPopup(*state);
        return;
    }
    events->StartEventLevel(id);
}
