/*
 * Gathers helpers for converting positions between cameras, running callbacks later, moving
 * objects along curves and handling zip archives. The timing helpers come in pairs: one form
 * returns a Routine, the other takes an owner component and runs the work on its behalf. The curve
 * movers build on one another and return the tween, so that more can be chained onto it. The zip
 * functions turn standard exceptions into a logged warning and a false result.
 */
#include "core/visual/tools/BrimoraTools.h"

#include "core/visual/tools/GameObjectExtensions2.h"
#include "engine/Engine.h"
#include "engine/io/File.h"
#include "engine/io/Zip.h"
#include "engine/render/Camera.h"

namespace {

namespace fs = std::filesystem;

Ref<Camera> FindCameraFor(std::string_view layerName, bool mustBeEnabled) {
    const int layer = Layers::Named(layerName);
    Ref<Camera> found;
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (!camera->Sees(layer) || (mustBeEnabled && !camera->IsEnabled())) continue;
        // The last match wins when several cameras qualify; with none the result is null.
        if (found) Log::Error("There are two cameras with layer {}", layerName);
        found = camera;
    }
    return found;
}

bool IsSkipped(const ZipReader::Entry& entry) {
    // Only the last part of the name is tested for a leading dot: maps/.cache is skipped,
    // .cache/maps is not.
    return entry.IsFolder() || entry.name.empty() || fs::path(entry.name).filename().string().starts_with('.');
}

void ExtractEntries(const ZipReader& archive, const fs::path& outputPath, const fs::path& tmpPath) {
    // All names are checked before the first write, so a refused archive leaves the output folder
    // untouched.
    for (const ZipReader::Entry& entry : archive.Entries()) {
        if (!entry.name.empty() && !File::IsSafeRelativePath(entry.name)) {
            throw std::runtime_error(fmt::format("the entry {} leads out of the folder", entry.name));
        }
    }
    for (const ZipReader::Entry& entry : archive.Entries()) {
        if (IsSkipped(entry)) continue;
        const fs::path temporary = tmpPath / (std::string(entry.name) + ".tmp");
        File::Write(temporary, archive.Read(entry));
        // Moving a finished file into place keeps half-written ones from appearing under the final
        // name. std::filesystem::rename neither crosses file systems nor creates folders, so
        // tmpPath has to share a file system with outputPath, and the target folder must exist.
        fs::rename(temporary, outputPath / entry.name);
    }
}

}  // namespace

Vec3 BrimoraTools::ConvertPositionBetweenLayers(Vec3 position, std::string_view currentLayer,
                                                std::string_view desiredLayer, float distance) {
    const Ref<Camera> source = FindCameraFor(currentLayer, true);
    const Ref<Camera> destination = FindCameraFor(desiredLayer, false);
    // Without a source camera the screen origin is used; without a destination camera the result
    // is the zero vector.
    const Vec2 onScreen = source ? Vec2(source->WorldToScreen(position)) : Vec2(0);
    return destination ? destination->ScreenToWorld({onScreen, distance}) : Vec3(0);
}

void BrimoraTools::ChangeLayerRecursively(SceneObject& object, std::string_view layerName) {
    GameObjectExtensions2::ChangeLayerRecursively(object, Layers::Named(layerName));
}

float BrimoraTools::GetSignedAngle(Vec3 from, Vec3 to) {
    const float angle = AngleBetween(from, to);
    // From (1, 0, 0) to (0, -1, 0) the cross product has z = -1, so this quarter turn comes out
    // negative.
    return glm::cross(from, to).z < 0 ? -angle : angle;
}

Routine BrimoraTools::DoOnNextFrame(Callback action) {
    co_await EndOfFrame{};
    action();
}

void BrimoraTools::DoOnNextFrame(Component& owner, Callback action) {
    owner.StartRoutine(DoOnNextFrame(std::move(action)));
}

Routine BrimoraTools::DoAfterSeconds(Callback action, float seconds) {
    return BehaviourExtensions::DoAfterSeconds(seconds, std::move(action));
}

void BrimoraTools::DoAfterSeconds(Component& owner, float seconds, Callback action) {
    BehaviourExtensions::DoAfterSeconds(owner, seconds, std::move(action));
}

Routine BrimoraTools::DoDuringSeconds(float seconds, ProgressCallback action) {
    const double start = Time::Now();
    for (float elapsed = 0; elapsed < seconds;) {
        // Clamping makes the final fraction exactly 1. For one second with frames at 0, 0.4, 0.8
        // and 1.1, the fractions are 0, 0.4, 0.8 and 1. When seconds is 0 the loop does not run,
        // so there is no callback and no division by zero.
        elapsed = std::min(static_cast<float>(Time::Now() - start), seconds);
        action(elapsed, elapsed / seconds);
        co_await NextFrame{};
    }
}

void BrimoraTools::DoDuringSeconds(Component& owner, float seconds, ProgressCallback action) {
    owner.StartRoutine(DoDuringSeconds(seconds, std::move(action)));
}

Vec3 BrimoraTools::CurveMiddle(Vec3 start, Vec3 end, float bend) {
    const Vec3 way = end - start;
    // Swapping x and y with one sign changed turns the way a quarter to the left. From (0, 0, 0)
    // to (4, 0, 0) with bend 0.5 the middle is (2, 0.5, 0); a negative bend curves to the right.
    return (start + end) / 2.0f + Normalized(Vec3(-way.y, way.x, way.z)) * bend;
}

Tween BrimoraTools::MoveTweenActionWithPath(SceneObject& object, Vec3 target, float duration, float curveIdx,
                                            float delay, Callback onComplete) {
    // The curve is laid from the position at the time of this call, not from where the object is
    // once the delay has passed.
    const Vec3 start = object.Position();
    return Tween::On(object, duration)
        .Path(start, CurveMiddle(start, target, curveIdx), target)
        .Delay(delay)
        .OnComplete(std::move(onComplete));
}

Tween BrimoraTools::MoveTweenActionWithPathAndScale(SceneObject& object, Vec3 target, float duration, float curveIdx,
                                                    float delay, Vec3 scale, Ease easeType, Callback onComplete) {
    return MoveTweenActionWithPath(object, target, duration, curveIdx, delay, std::move(onComplete))
        .LocalScale(scale)
        .Eased(easeType);
}

bool BrimoraTools::ExtractZipFile(const fs::path& inputFilePath, const fs::path& outputPath, fs::path tmpPath) {
    Log::Info("Unziping file: {}", inputFilePath.string());
    if (tmpPath.empty()) tmpPath = outputPath.parent_path();
    try {
        ExtractEntries(ZipReader(inputFilePath), outputPath, tmpPath);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Error unzipping file. Exception: {}", error.what());
        // Entries that were moved into place before the error stay there.
        return false;
    }
}

bool BrimoraTools::ZipCompressFile(const fs::path& srcPath, const fs::path& dstPath) {
    try {
        const auto modified = std::chrono::file_clock::to_sys(fs::last_write_time(srcPath));
        ZipWriter archive;
        // The entry carries the bare file name, so the source folder is not recorded, along with
        // the source's modification time.
        archive.Add(srcPath.filename().string(), File::Read(srcPath), std::chrono::system_clock::to_time_t(modified));
        // The destination is written only after reading and packing have succeeded, so an
        // unreadable source leaves it as it was.
        File::Write(dstPath, archive.Finish());
        return true;
    } catch (const std::exception& error) {
        Log::Warning("ZipCompressFile: exception while zippping file: {}\n Exception: {}", srcPath.string(),
                     error.what());
        return false;
    }
}
