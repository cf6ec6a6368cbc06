#pragma once

#include "core/singletons/SingletonBehaviour.h"

namespace Quarvel::Core {

/// Runs delayed actions for callers that have no component of their own.
class CoroutineHelper : public SingletonBehaviour<CoroutineHelper> {
public:
    /// Calls the action at the end of this frame, after drawing.
    void ExecuteActionNextFrame(Callback action);

private:
    static Routine DoActionNextFrame(Callback action);
};

namespace Extensions::GameObjectExtensions {

enum class Receiver { Required, Optional };

/// Sends the message at the end of this frame, if the object is still there.
void SendMessageDelayed(SceneObject& node, std::string message, Receiver options);
void SendMessageDelayed(SceneObject& node, std::string message, Json param, Receiver options);

}  // namespace Extensions::GameObjectExtensions
}  // namespace Quarvel::Core
