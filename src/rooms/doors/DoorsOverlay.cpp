/*
 * Builds the row of doors at start, then moves one camera along it. Drags, releases and taps all
 * lead to UpdateFocusedDoorIndex, which selects a door and, if asked, has SnapToDoor bring the
 * camera there. Camera moves go through SetCameraX, which also gives the focused door its pan
 * ratio. Doors must be created, laid out and measured before any of this, as the camera code
 * indexes the doors and their positions unchecked. Taps on other doors raise overrideReleaseSnap
 * for the length of the slide, while isAnimating marks that the screen is being left.
 */
#include "rooms/doors/DoorsOverlay.h"

#include "config/SaveFileKeys.h"
#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/render/Camera.h"
#include "rooms/stars/StarsController.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "services/audio/MusicManager.h"

REGISTER_TYPE(DoorsOverlay, Component);

namespace Sounds = GameConstants::SonvardEvents;

void DoorsOverlay::SerializedTransform::Describe(TypeBuilder<SerializedTransform>& type) {
    type.Field("position", &SerializedTransform::position)
        .Field("rotation", &SerializedTransform::rotation)
        .Field("scale", &SerializedTransform::scale);
}

void DoorsOverlay::DoorInfo::Describe(TypeBuilder<DoorInfo>& type) {
    type.Field("show", &DoorInfo::show)
        .Field("castleWindowLit", &DoorInfo::castleWindowLit)
        .Field("castleWindowUnlit", &DoorInfo::castleWindowUnlit)
        .Field("doorPrefab", &DoorInfo::doorPrefab)
        .Field("doorSpacingFactor", &DoorInfo::doorSpacingFactor)
        .Field("overrideCharacterPositionTransform", &DoorInfo::overrideCharacterPositionTransform)
        .Field("characterPositionTransform", &DoorInfo::characterPositionTransform);
}

// A name with fewer than three fields gives an empty string, and so the scene name "ENV__Scene".
// Further fields are ignored: "Door_Room_GS_Blue" still gives "GS".
std::string DoorsOverlay::DoorInfo::RoomName() const {
    const auto fields = Strings::Split(doorPrefab->Name(), '_');
    return fields.size() > 2 ? std::string(fields[2]) : std::string();
}

void DoorsOverlay::Describe(TypeBuilder<DoorsOverlay>& type) {
    type.Field("doorContainerPrefab", &DoorsOverlay::doorContainerPrefab)
        .Field("doorInfos", &DoorsOverlay::doorInfos)
        .Field("firstDoorLocalPosition", &DoorsOverlay::firstDoorLocalPosition)
        .Field("zoomAnimation", &DoorsOverlay::zoomAnimation)
        .Field("totalStarsText", &DoorsOverlay::totalStarsText)
        .Field("minSnappedDistance", &DoorsOverlay::minSnappedDistance)
        .Field("minSnapTime", &DoorsOverlay::minSnapTime)
        .Field("dragMovementRatio", &DoorsOverlay::dragMovementRatio)
        .Field("defaultItemPrefab", &DoorsOverlay::defaultItemPrefab)
        .Field("doorUICarousel", &DoorsOverlay::doorUICarousel)
        .Field("doorSpacing", &DoorsOverlay::doorSpacing)
        .Field("minCameraLocalPositionBuffer", &DoorsOverlay::minCameraLocalPositionBuffer)
        .Field("maxCameraLocalPositionBuffer", &DoorsOverlay::maxCameraLocalPositionBuffer)
        .Field("addBorderItemsToCameraMinMax", &DoorsOverlay::addBorderItemsToCameraMinMax)
        .Field("focusedDoorIndex", &DoorsOverlay::focusedDoorIndex)
        .Method("OnBackButtonPressed", &DoorsOverlay::OnBackButtonPressed);
}

bool DoorsOverlay::IsTeaserEnabled() { return ConfigManager::General().GetBool("NEXTDOOR_TEASER_ENABLED"); }

void DoorsOverlay::OnStart() {
    // Comes before the early return, so the back button works even with no doors.
    AndroidBackButtonManager::Instance()->Add(this);
    camera = Camera::Main()->Object();
    RoomSelection& rooms = GameManager::Instance()->Rooms();
    rooms.RecalculateAllRoomUnlocks();
    totalStarsText->SetText(
        fmt::format("{}/{}", rooms.totalStars, rooms.Scenes().size() * StarsController::NUM_STAR_OBJECTS));

    CreateDoors();
    // Leaving here keeps the drag handler unsubscribed, so no gesture can reach the empty lists.
    if (doors.empty()) return;
    InitLayout();
    UpdateCameraMinMaxPositions();
    GetComponent<Recognizer>()->OnGesture.Subscribe(this, &DoorsOverlay::OnDrag);

    int focus = DoorOfLastRoom();
    // The stored room counts from 1 and the doors from 0: room 2 is door 1. A number without a
    // door is left in place; otherwise the exchange clears it, so the unlocking plays once.
    if (rooms.unlockingRoom && IsDoor(*rooms.unlockingRoom - 1)) {
        focus = *std::exchange(rooms.unlockingRoom, std::nullopt) - 1;
        // Set ahead of the one-second wait in the door's routine, so that taps, drags and the back
        // button are refused from the start.
        isAnimating = true;
        doors[focus]->NewDoorUnlock();
    }
    // Placed without a slide, so the screen opens already resting at the chosen door.
    UpdateFocusedDoorIndex(focus, /*moveCamera=*/true, /*animate=*/false);
}

int DoorsOverlay::DoorOfLastRoom() const {
    for (int i = 0; i < DoorCount(); ++i) {
        if (doorInfos[i].RoomSceneName() == GameManager::Instance()->LastCastleScene()) return i;
    }
    // Falls back on the configured index, held within the row: an index of 1 with a single door
    // becomes 0. The row must not be empty.
    return Clamp(focusedDoorIndex, 0, DoorCount() - 1);
}

// Shown entries whose scene is in the room list count as rooms; one that is not asks for a teaser,
// if that is enabled. Only the counts go on, and CreateDoor picks entries by position: 3 rooms and
// a teaser use entries 0 to 2, then 3.
void DoorsOverlay::CreateDoors() {
    int roomCount = 0;
    bool hasTeaser = false;
    for (const DoorInfo& info : doorInfos) {
        if (!info.show) continue;
        if (GameManager::Instance()->Rooms().IndexOf(info.RoomSceneName()) >= 0) {
            Log::Warning("Creating door for {}", info.RoomSceneName());
            ++roomCount;
        } else {
            hasTeaser = IsTeaserEnabled();
        }
    }
    for (int i = 0; i < roomCount; ++i) CreateDoor(i, /*isTeaser=*/false);
    if (hasTeaser) CreateDoor(roomCount, /*isTeaser=*/true);
    doorUICarousel->SetDoorCount(DoorCount());
}

void DoorsOverlay::CreateDoor(int index, bool isTeaser) {
    const Ref<SceneObject> container = Instantiate(doorContainerPrefab, Object());
    container->SetName(fmt::format("{}_{}", doorContainerPrefab->Name(), index + 1));
    // Only the first door gets its final place here; the others wait at the origin for InitLayout.
    container->SetLocalPosition(index == 0 ? firstDoorLocalPosition : Vec3(0));
    container->SetLocalRotation(noRotation);

    const DoorInfo& info = doorInfos[index];
    const Ref<Door> door = container->GetComponent<Door>();
    // With 2 rooms unlocked, doors 0 and 1 are open and door 2 is locked.
    const bool isLocked = index >= GameManager::Instance()->NumUnlockedRooms();
    door->SetLinkedCastleWindows(info.castleWindowLit, info.castleWindowUnlit);
    door->Init(info.RoomSceneName(), index, isTeaser, isLocked, info.doorPrefab);
    if (info.overrideCharacterPositionTransform) {
        const SerializedTransform& pose = info.characterPositionTransform;
        door->SetCharacterPositionLocalTransform(pose.position, pose.rotation, pose.scale);
    }
    doors.push_back(door);
}

// Goes from left to right because each door is placed from the one before it, which must already
// stand in its final place. Doors at 0, 4 and 10 have gaps of 4 and 6, so the average becomes 5; a
// single door leaves it at 0.
void DoorsOverlay::InitLayout() {
    for (int i = 0; i < DoorCount(); ++i) {
        if (i > 0) AddItemToLayout(doors[i]->Object(), *doors[i - 1]);
        doors[i]->SetSelected(false);
        doorLocalPositions.push_back(doors[i]->Object().LocalPosition().x);
        if (i > 0) averageDistanceBetweenDoors += std::abs(doorLocalPositions[i] - doorLocalPositions[i - 1]);
    }
    if (DoorCount() > 1) averageDistanceBetweenDoors /= static_cast<float>(DoorCount() - 1);
}

void DoorsOverlay::AddItemToLayout(SceneObject& current, const Door& previous) const {
    const float gap = doorSpacing * doorInfos[DoorCount() - 1].doorSpacingFactor;
    // Steps by the previous door's whole collider width plus the gap: a width of 3 and a gap of 1
    // put the two origins 4 apart.
    current.SetPosition(previous.Object().Position() + Axis::right * (previous.DoorBounds().size.x + gap));
}

// Needs the finished layout. With a first door at -3.05 and a buffer of 1, the camera can go left
// as far as -4.05; the option adds half the width of each outer door.
void DoorsOverlay::UpdateCameraMinMaxPositions() {
    minCameraLocalPosition = doorLocalPositions.front() - minCameraLocalPositionBuffer;
    maxCameraLocalPosition = doorLocalPositions.back() + maxCameraLocalPositionBuffer;
    if (!addBorderItemsToCameraMinMax) return;
    minCameraLocalPosition -= doors.front()->DoorBounds().Extents().x;
    maxCameraLocalPosition += doors.back()->DoorBounds().Extents().x;
}

void DoorsOverlay::OnDrag(const Gesture& drag) {
    if (drag.state == GestureRecognitionState::InProgress) {
        // Scales screen pixels to design pixels, so a drag feels alike on all resolutions: on a
        // screen twice the design height, 10 pixels count as 5.
        DragCamera(drag.deltaMove.x * Screen::designHeight / Screen::Size().y);
    } else {
        ReleaseCamera();
    }
}

// The camera moves against the finger: at a ratio of 0.004, 100 design pixels to the right shift
// it 0.4 to the left. Focus then passes to the nearest door without snapping, so the finger keeps
// control.
void DoorsOverlay::DragCamera(float xShift) {
    if (isAnimating || overrideReleaseSnap) return;
    Sound::Post(Sounds::SlidingDoors);
    ShiftCamera(-dragMovementRatio * xShift);
    UpdateFocusedDoorIndex(GetClosestDoor(), /*moveCamera=*/false, /*animate=*/false);
}

void DoorsOverlay::ReleaseCamera() {
    if (!overrideReleaseSnap) UpdateFocusedDoorIndex(GetClosestDoor(), /*moveCamera=*/true, /*animate=*/true);
}

void DoorsOverlay::ShiftCamera(float xShift) {
    // A slide still running would set the camera back on its next frame and undo the drag.
    StopSnapPanCoroutine();
    // Measured before the move, so the step that first crosses the limit still counts as snapped,
    // and the next one clears the flag.
    if (GetDistanceToClosestDoor() > minSnappedDistance) snappedToDoor = false;
    SetCameraX(Clamp(CameraX() + xShift, minCameraLocalPosition, maxCameraLocalPosition));
}

void DoorsOverlay::SetCameraX(float x) {
    Vec3 position = camera->LocalPosition();
    position.x = x;
    camera->SetLocalPosition(position);
    doors[focusedDoorIndex]->SetPanRatio(GetRatioToFocusedDoor());
}

// An index outside the row changes no door but still reaches the carousel. The old index is
// checked too, since the configured one may lie outside a short row.
void DoorsOverlay::UpdateFocusedDoorIndex(int index, bool moveCamera, bool animate) {
    if (IsDoor(index)) {
        if (index != focusedDoorIndex && IsDoor(focusedDoorIndex)) doors[focusedDoorIndex]->SetSelected(false);
        // Must be set before SnapToDoor, because SetCameraX gives its ratio to whichever door this
        // names.
        focusedDoorIndex = index;
        doors[index]->SetSelected(true);
        if (moveCamera) SnapToDoor(index, animate);
    }
    doorUICarousel->SetFocusedDoor(index);
}

void DoorsOverlay::SnapToDoor(int index, bool animate) {
    StopSnapPanCoroutine();
    // Counts as seen once the camera is sent to it; focus that only passes over it during a drag
    // does not.
    if (doors[index]->IsTeaserDoor()) {
        SaveKeys::HasSeenTeaserDoor.SetValue(true);
    }
    if (animate) {
        // A camera already within the limit keeps its flag, so a tiny correction does not block
        // taps.
        if (GetDistanceToDoor(index) > minSnappedDistance) snappedToDoor = false;
        snapPanCoroutine = StartRoutine(SnapPanCamera(doorLocalPositions[index]));
    } else {
        snappedToDoor = true;
        SetCameraX(doorLocalPositions[index]);
    }
}

Routine DoorsOverlay::SnapPanCamera(float targetX) {
    const float fromX = CameraX();
    // Time grows with the root of the distance: at a minSnapTime of 0.2, 4 units take 0.4 seconds.
    // Distances below 1 count as 1, so a short slide is never quicker than 0.2.
    const float duration = minSnapTime * std::sqrt(std::max(std::abs(targetX - fromX), 1.0f));
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetCameraX(Lerp(fromX, targetX, elapsed / duration));
        co_await NextFrame{};
    }
    // The loop ends short of the target, so the last step puts the camera exactly on it before the
    // door counts as reached.
    SetCameraX(targetX);
    snappedToDoor = true;
    overrideReleaseSnap = false;
}

// On a tie the door further left wins, because only a strictly smaller distance replaces it.
int DoorsOverlay::GetClosestDoor() const {
    int closest = 0;
    for (int i = 1; i < DoorCount(); ++i) {
        if (GetDistanceToDoor(i) < GetDistanceToDoor(closest)) closest = i;
    }
    return closest;
}

// With an average spacing of 4, half-way is 2: a distance of 0.5 gives 0.75, and 2 or more gives
// 0. Beyond either end there is no neighbour to fade towards, so the ratio stays 1; a single door
// also gives 1, which avoids dividing by zero.
float DoorsOverlay::GetRatioToFocusedDoor() const {
    const bool isBeforeFirst = focusedDoorIndex == 0 && CameraX() < doorLocalPositions.front();
    const bool isPastLast = focusedDoorIndex == DoorCount() - 1 && CameraX() > doorLocalPositions.back();
    const float halfWay = averageDistanceBetweenDoors / 2;
    if (isBeforeFirst || isPastLast || halfWay == 0) return 1;
    return std::max(0.0f, 1 - GetDistanceToDoor(focusedDoorIndex) / halfWay);
}

// Starts the zoom only; Door::OnFrame loads the room when it has ended. Nothing in this class
// lowers isAnimating again, so call it only when the screen is really to be left.
void DoorsOverlay::ZoomThroughDoor() {
    isAnimating = true;
    zoomAnimation->SetTrigger("ZoomIn");
    doorUICarousel->Object().SetActive(false);
    Sound::Post(Sounds::GoThroughDoor);
}

void DoorsOverlay::OnBackButtonPressed() {
    // Once a door is being entered, going back would start a second scene load against the first.
    if (isAnimating) return;
    MusicManager::Instance()->MusicAmbDoors(MusicManager::leaveDoors);
    Sound::Post(Sounds::PanelBackSfx);
    GameManager::Instance()->ReLoadCastleScene();
    AndroidBackButtonManager::Instance()->Remove(this);
}
