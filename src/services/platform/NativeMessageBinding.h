#pragma once

#include <string>

#include "engine/platform/Device.h"

/// The device's own dialogs, which answer by a message to a scene object.
namespace NativeMessageBinding {

/// The object of that name will get that message, with the index of the pressed button as text.
void Init(std::string gameObjName, std::string methodName);
void ShowMessage(DeviceDialog dialog);
void Native_DismissMessage();
bool Native_IsMessageShowing();

float GetNativeScreenWidth();
float GetNativeScreenHeight();
/// Not supported: it only logs.
void RegisterRestorePurchasesListener(std::string_view callbackGameObjName, std::string_view callbackMethodName);

}  // namespace NativeMessageBinding
