#pragma once

#include "core/visual/tools/BrimoraTools.h"

/// Small tools that the menus and effects share. The update dialog is declared beside the native dialogs.
namespace ProjectHelpers {

using BrimoraTools::DoAfterSeconds;
using BrimoraTools::DoOnNextFrame;

/// A copy with no offset, turn or scale of its own, on the parent's layer throughout.
Ref<SceneObject> InstantiateOnParent(const Ref<SceneObject>& original, SceneObject& parent);
/// 1, 0 or -1 as the first is higher, equal or lower. A missing or unreadable number counts as 0.
int CompareVersions(std::string_view first, std::string_view second);
/// Preferences are never imported in this game, so this leaves them alone.
inline void LoadPlayerPrefsContent(const std::map<std::string, Json>& /*content*/) {}

/// Flies along a slight curve; on arrival its particle trail stops and is removed once it has faded.
void DoPathCurve(SceneObject& object, Vec3 start, Vec3 end, float duration, Callback onComplete);
/// Scales to `endValue` and back.
void DoAmountBounceAnimation(SceneObject& object, float endValue, Callback onComplete = {});

}  // namespace ProjectHelpers
