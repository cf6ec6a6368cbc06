/*
 * Bridges device dialogs to scene objects. Init records an object and method name, ShowMessage
 * gives the device SendAnswer as its callback, and SendAnswer turns the pressed index into a
 * message to that object. Init must therefore come before an answer is expected.
 */
#include "services/platform/NativeMessageBinding.h"

#include "engine/Engine.h"

namespace NativeMessageBinding {
namespace {

struct Receiver {
    std::string objectName;
    std::string methodName;
};

void SendAnswer(int button) {
    const Receiver& receiver = WorldState<Receiver>();
    // The object is looked up by name at each answer, so no reference is held; if it is gone, the
    // answer is dropped.
    if (const Ref<SceneObject> object = SceneObject::Find(receiver.objectName)) {
        object->SendMessage(receiver.methodName, std::to_string(button));
    }
}

}  // namespace

void Init(std::string gameObjName, std::string methodName) {
    // There is one receiver at a time, and a later call replaces it.
    WorldState<Receiver>() = {std::move(gameObjName), std::move(methodName)};
}

void ShowMessage(DeviceDialog dialog) { Device::Current().ShowDialog(std::move(dialog), SendAnswer); }

void Native_DismissMessage() { Device::Current().DismissDialog(); }

bool Native_IsMessageShowing() { return Device::Current().CurrentDialog() != nullptr; }

float GetNativeScreenWidth() { return Screen::Size().x; }

float GetNativeScreenHeight() { return Screen::Size().y; }

void RegisterRestorePurchasesListener(std::string_view callbackGameObjName, std::string_view callbackMethodName) {
    Log::Info("[NativeMessageBinding] RegisterRestorePurchasesListener: {}, {}", callbackGameObjName,
              callbackMethodName);
    Log::Warning("[NativeMessageBinding] Native_RegisterRestorePurchasesListener: not yet supported on Android!");
}

}  // namespace NativeMessageBinding
