/*
 * Defers actions to the end of the frame on a shared component, and builds delayed messages to
 * scene objects on top of that.
 */
#include "core/events/CoroutineHelper.h"

#include "core/events/ActionExtensions.h"

namespace Quarvel::Core {

REGISTER_TYPE(CoroutineHelper, Component);

void CoroutineHelper::ExecuteActionNextFrame(Callback action) { StartRoutine(DoActionNextFrame(std::move(action))); }

Routine CoroutineHelper::DoActionNextFrame(Callback action) {
    co_await EndOfFrame{};
    ActionExtensions::SafeInvoke(action);
}

namespace Extensions::GameObjectExtensions {

void SendMessageDelayed(SceneObject& node, std::string message, Receiver options) {
    SendMessageDelayed(node, std::move(message), Json(), options);
}

void SendMessageDelayed(SceneObject& node, std::string message, Json param, Receiver options) {
    // Captures copies, since the parameters are gone when the action runs. An object that has
    // vanished by then is passed over silently, even with Required.
    CoroutineHelper::Instance()->ExecuteActionNextFrame([receiver = Ref(node), message, param, options] {
        // The send must stay ahead of the options test: with the test first, an Optional message
        // would never go out.
        if (receiver && !receiver->SendMessage(message, param) && options == Receiver::Required) {
            Log::Error("[{}] The message {} has no receiver", receiver->Path(), message);
        }
    });
}

}  // namespace Extensions::GameObjectExtensions
}  // namespace Quarvel::Core
