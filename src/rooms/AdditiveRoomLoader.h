#pragma once

#include <map>

#include "rooms/RoomContainer.h"

/// Shows several rooms at once, three to a row, with the main camera far enough back to see them all.
class AdditiveRoomLoader : public Component {
public:
    static void Describe(TypeBuilder<AdditiveRoomLoader>& type);

private:
    void OnStart() override { StartRoutine(SetUpRooms()); }
    Routine SetUpRooms();
    static Routine AsyncSceneLoad(std::string sceneName);
    void CollectContainers();
    void PlaceRoom(const std::string& sceneName, int position);
    void FrameRooms() const;

    /// Between neighbouring columns and rows.
    Vec2 roomPositionningOffset{0};
    Ref<SceneObject> roomParent;
    std::vector<std::string> roomScenesNames;

    std::map<std::string, Ref<RoomContainer>> sceneNameToRoomContainer;
};
