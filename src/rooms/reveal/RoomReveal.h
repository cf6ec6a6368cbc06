#pragma once

#include "engine/world/Component.h"

class PlaceableBuildingV2;

/// What the dust and the frost over a new room have in common.
namespace RoomReveal {

/// Keeps the sound of wiping going; it is not posted again while it plays.
void SoundWiping(SceneObject& cover);
/// Brings in the open room's own character, with the effect of its arrival, at each spawner that it has.
std::vector<Ref<PlaceableBuildingV2>> PlaceRoomCharacter();
/// Has the newcomer tell the room's opening story.
void QueueOpeningStory(const PlaceableBuildingV2& newcomer, Callback onDone = {});

}  // namespace RoomReveal
