/*
 * When the component starts, one routine loads the listed scenes additively, one after another,
 * and indexes the room containers it then finds by scene name. It strips them of lights and
 * disabled meshes, sets the rooms out on a grid under `roomParent` and moves the main camera to
 * frame the result. The order matters: placing needs the finished index, and framing measures the
 * rooms where they have been placed.
 */
#include "rooms/AdditiveRoomLoader.h"

#include <numeric>

#include "core/visual/camera/CameraHelper.h"
#include "core/visual/tools/GameObjectExtensions2.h"
#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

REGISTER_TYPE(AdditiveRoomLoader, Component);

namespace {

constexpr int roomsPerRow = 3;

void StripLightsAndHiddenMeshes(const RoomContainer& container) {
    // The whole object that carries the light goes, not just the component.
    for (const Ref<Light>& light : container.GetComponentsInChildren<Light>()) light->Object().Destroy();
    for (const Ref<MeshRenderer>& mesh : container.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->IsEnabled()) mesh->Object().Destroy();
    }
}

}  // namespace

void AdditiveRoomLoader::Describe(TypeBuilder<AdditiveRoomLoader>& type) {
    type.Field("roomPositionningOffset", &AdditiveRoomLoader::roomPositionningOffset);
    type.Field("roomParent", &AdditiveRoomLoader::roomParent);
    type.Field("roomScenesNames", &AdditiveRoomLoader::roomScenesNames);
}

Routine AdditiveRoomLoader::SetUpRooms() {
    for (const std::string& sceneName : roomScenesNames) Log::Info("{}", sceneName);
    for (const std::string& sceneName : roomScenesNames) co_await AsyncSceneLoad(sceneName);

    CollectContainers();
    // Stripping comes before placing, because `PlaceRoom` can move the "Room" child out of its
    // container, where a search through the container's children would no longer reach it.
    for (const auto& [sceneName, container] : sceneNameToRoomContainer) StripLightsAndHiddenMeshes(*container);
    for (int position = 0; position < std::ssize(roomScenesNames); ++position) {
        PlaceRoom(roomScenesNames[position], position);
    }
    FrameRooms();
}

// The name is taken by value, since a coroutine would keep a reference parameter as a mere
// reference while it is suspended.
Routine AdditiveRoomLoader::AsyncSceneLoad(std::string sceneName) {
    // A scene loads in one piece between two frames, so there is no progress to tell of in between.
    Log::Info("Loading {}: 0%", sceneName);
    const SceneOperation load = Scenes::Load(sceneName, SceneMode::Additive);
    while (!load.IsDone()) co_await NextFrame{};
}

void AdditiveRoomLoader::CollectContainers() {
    for (const Ref<RoomContainer>& container : FindComponents<RoomContainer>()) {
        const std::string sceneName = container->Object().SceneName();
        // `emplace` leaves an existing entry alone, so the first container found for a scene stays
        // and later ones only cause the warning.
        if (sceneNameToRoomContainer.emplace(sceneName, container).second) continue;
        Log::Warning(
            "Multiple references to scene {}. Make sure there is only one reference to each scene in SceneNames in "
            "AdditiveRoomLoader",
            sceneName);
    }
}

void AdditiveRoomLoader::PlaceRoom(const std::string& sceneName, int position) {
    const auto container = sceneNameToRoomContainer.find(sceneName);
    if (container == sceneNameToRoomContainer.end()) {
        Log::Warning(
            "Scene {} has a specified position but wasn't previously loaded. Add it in RoomScenesNames in "
            "AdditiveRoomLoader",
            sceneName);
        return;
    }
    Ref<SceneObject> room = container->second->Object().FindChild("Room");
    if (!room) {
        // The container is the room itself, and must stop holding it in place.
        room = container->second->Object();
        container->second->SetEnabled(false);
    }
    room->SetParent(roomParent, Keep::LocalPose);
    // The position counts along a row first: with three to a row, position 4 is column 1, row 1. A
    // scene without a container leaves its cell empty.
    room->SetLocalPosition({roomPositionningOffset * Vec2(position % roomsPerRow, position / roomsPerRow), 0});
}

void AdditiveRoomLoader::FrameRooms() const {
    std::vector<Vec3> corners;
    GameObjectHelper::ComputeGameObjectBoundaries(*roomParent, corners);
    // Without corners there is no centre, and the average below would divide by zero.
    if (corners.empty()) return;
    const Vec3 centre = std::accumulate(corners.begin(), corners.end(), Vec3(0)) / static_cast<float>(corners.size());
    const Vec3 inFront = centre - Axis::forward;
    const Ref<Camera> camera = Camera::Main();
    camera->Object().SetPosition(inFront + CameraHelper::ComputeZoomOut(centre, corners, inFront, *camera));
}
