/*
 * Raises named events to subscribers and scene objects, and lets objects add themselves as
 * targets. A raise crosses the two lists, so two targets and three messages make six sends,
 * whereas the static send pairs them by index. RegisterToEvent adds to both lists at once, which
 * keeps their lengths in step.
 */
#include "core/events/GameObjectEvent.h"

void GameObjectEvent::Describe(TypeBuilder<GameObjectEvent>& type) {
    type.Field("eventName", &GameObjectEvent::eventName);
    type.Field("targets", &GameObjectEvent::targets);
    type.Field("messages", &GameObjectEvent::messages);
}

GameObjectEvent::GameObjectEvent(Ref<SceneObject> target, std::string message, std::string eventName)
    : eventName(std::move(eventName)), targets{std::move(target)}, messages{std::move(message)} {}

GameObjectEvent::GameObjectEvent(std::string eventName, TargetList targets, MessageList messages)
    : eventName(std::move(eventName)), targets(std::move(targets)), messages(std::move(messages)) {}

void GameObjectEvent::RaiseEvent() const {
    OnEventRaised.Raise(eventName);
    // By index, and with copies: a receiver may change either list.
    for (size_t target = 0; target < targets.size(); ++target) {
        // The target index is tested again before each message because a receiver may have
        // shortened the target list during the previous send.
        for (size_t message = 0; message < messages.size() && target < targets.size(); ++message) {
            if (const Ref<SceneObject> receiver = targets[target]) {
                receiver->SendMessage(std::string(messages[message]), eventName);
            }
        }
    }
}

void GameObjectEvent::SendEventMessages(const TargetList& targets, const MessageList& messages,
                                        const std::string& eventName) {
    // Comes before the length check, so one empty list beside a filled one sends nothing and logs
    // no error.
    if (targets.empty() || messages.empty()) {
        return;
    }
    if (targets.size() != messages.size()) {
        Log::Error(
            "[GameObjectEvent] Error while calling static SendEvent because _targets.Length != _messages.Length: {} != "
            "{}",
            targets.size(), messages.size());
    }
    // After a mismatch the pairs that exist are still sent: three targets and two messages give
    // two sends.
    for (size_t index = 0; index < std::min(targets.size(), messages.size()); ++index) {
        if (targets[index]) {
            targets[index]->SendMessage(messages[index], eventName);
        }
    }
}

void GameObjectExtensions::RegisterToEvent(SceneObject& object, GameObjectEvent& gameObjEvent,
                                           const std::string& gameObjMessage, bool allowDuplicates) {
    // Target and message are looked up separately, not as a pair. With targets {A, B} and messages
    // {X, Y}, registering A for Y adds nothing, because a raise already sends Y to A.
    const bool hasTarget = std::ranges::count(gameObjEvent.targets, Ref(object)) > 0;
    const bool hasMessage = std::ranges::count(gameObjEvent.messages, gameObjMessage) > 0;
    if (allowDuplicates || !hasTarget || !hasMessage) {
        gameObjEvent.targets.emplace_back(object);
        gameObjEvent.messages.push_back(gameObjMessage);
    }
}
