#pragma once

#include "engine/Engine.h"

/// A named event that calls its subscribers and then sends every one of its messages to every one of its targets.
class GameObjectEvent {
public:
    using TargetList = std::vector<Ref<SceneObject>>;
    using MessageList = std::vector<std::string>;

    static void Describe(TypeBuilder<GameObjectEvent>& type);

    /// Unlike a raise, sends each message only to the target at the same index.
    static void SendEventMessages(const TargetList& targets, const MessageList& messages, const std::string& eventName);

    GameObjectEvent() = default;
    GameObjectEvent(Ref<SceneObject> target, std::string message, std::string eventName);
    GameObjectEvent(std::string eventName, TargetList targets, MessageList messages);

    void RaiseEvent() const;

    /// Raised with the event's name.
    Event<const std::string&> OnEventRaised;

    std::string eventName;
    TargetList targets;
    MessageList messages;
};

namespace GameObjectExtensions {

/// Without `allowDuplicates`, does nothing when the event has both the object and the message already.
void RegisterToEvent(SceneObject& object, GameObjectEvent& gameObjEvent, const std::string& gameObjMessage,
                     bool allowDuplicates);

}  // namespace GameObjectExtensions
