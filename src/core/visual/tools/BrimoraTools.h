#pragma once

#include <filesystem>

#include "core/events/BehaviourExtensions.h"
#include "engine/tween/Tween.h"

/// Small tools that the level features share. Those that need the board or the build configuration are declared beside
/// them.
namespace BrimoraTools {

inline bool IsUnlockedBuild() { return false; }

/// The point, `distance` in front of the camera of one layer, that covers `position` as another layer's camera sees it.
Vec3 ConvertPositionBetweenLayers(Vec3 position, std::string_view currentLayer, std::string_view desiredLayer,
                                  float distance);
void ChangeLayerRecursively(SceneObject& object, std::string_view layerName);
/// Negative when `to` lies clockwise from `from` in the x-y plane.
float GetSignedAngle(Vec3 from, Vec3 to);

/// Despite its name, this calls back at the end of the current frame.
Routine DoOnNextFrame(Callback action);
void DoOnNextFrame(Component& owner, Callback action);
Routine DoAfterSeconds(Callback action, float seconds);
void DoAfterSeconds(Component& owner, float seconds, Callback action);

using ProgressCallback = std::function<void(float elapsed, float fraction)>;
/// Calls back on every frame: at once with fraction 0, and last with fraction 1.
Routine DoDuringSeconds(float seconds, ProgressCallback action);
void DoDuringSeconds(Component& owner, float seconds, ProgressCallback action);
using BehaviourExtensions::DoAnim;

/// The middle of a curved move, `bend` to the left of the straight way.
Vec3 CurveMiddle(Vec3 start, Vec3 end, float bend);
Tween MoveTweenActionWithPath(SceneObject& object, Vec3 target, float duration, float curveIdx, float delay,
                              Callback onComplete);
Tween MoveTweenActionWithPathAndScale(SceneObject& object, Vec3 target, float duration, float curveIdx, float delay,
                                      Vec3 scale, Ease easeType, Callback onComplete);

/// Skips folders and hidden files, and makes no folders. An archive with a name that leads elsewhere is refused whole.
bool ExtractZipFile(const std::filesystem::path& inputFilePath, const std::filesystem::path& outputPath,
                    std::filesystem::path tmpPath = {});
/// Writes an archive that holds the one file.
bool ZipCompressFile(const std::filesystem::path& srcPath, const std::filesystem::path& dstPath);

}  // namespace BrimoraTools
