/*
 * Runs one door from its creation to the loading of its room. Init has to come first, because it
 * finds the animator, effects and panel that the other methods use unchecked. After that
 * DoorsOverlay selects the door and feeds it pan ratios, while taps come back through
 * OnMouseUpAsButton and either ask the overlay for focus or try the door. Opening only starts
 * animations; OnFrame watches them and loads the room when both have ended.
 */
#include "rooms/doors/Door.h"

#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "rooms/characters/Character.h"
#include "rooms/doors/DoorsOverlay.h"
#include "rooms/doors/DoorsUIController.h"
#include "rooms/items/BuildManagerV2.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(Door, Component);

namespace {

namespace Sounds = GameConstants::SonvardEvents;

constexpr float secondsBeforeUnlock = 1;

bool HasPlayed(const Animator& animator, std::string_view stateName) {
    const AnimatorStateInfo state = animator.CurrentState();
    return state.name == stateName && state.normalizedTime >= 1;
}

}  // namespace

void Door::Describe(TypeBuilder<Door>& type) {
    type.Field("hideLockedObjects", &Door::hideLockedObjects)
        .Field("hideUnselectedObjects", &Door::hideUnselectedObjects)
        .Field("zoomOnFocus", &Door::zoomOnFocus)
        .Field("doorPrefabAnchor", &Door::doorPrefabAnchor)
        .Field("characterPosition", &Door::characterPosition)
        .Field("uiPosition", &Door::uiPosition)
        .Field("uiPrefab", &Door::uiPrefab)
        .Field("selectedZoomFactor", &Door::selectedZoomFactor)
        .Method("OnMouseUpAsButton", &Door::OnMouseUpAsButton);
}

void Door::Init(const std::string& scene, int roomIndex, bool isTeaser, bool isLocked, const Ref<SceneObject>& model) {
    CreateVFX(model);
    sceneIndex = roomIndex;
    sceneName = scene;
    // The state starts as Unlocked, and the teaser test comes last so that it wins: a door that is
    // both locked and a teaser ends up as Teaser. Both must precede UpdateUI, which is given the
    // state.
    if (isLocked) SetState(DoorState::Locked);
    if (isTeaser) SetState(DoorState::Teaser);

    uiController = Instantiate(uiPrefab)->GetComponent<DoorsUIController>();
    uiController->UpdateUI(scene, roomIndex, doorState);
    // What follows is for locked and teaser doors alike; an unlocked door gets no character and
    // keeps all its objects.
    if (IsState(DoorState::Unlocked)) return;

    doorOpenAnimator->SetBool("Locked", true);
    PlaceCharacter(isLocked);
    for (const Ref<SceneObject>& object : hideLockedObjects) object->SetActive(false);
}

// Clears the copy's local pose so that it sits exactly on the anchor, then keeps its two
// components. Init needs the animator a few steps later.
void Door::CreateVFX(const Ref<SceneObject>& model) {
    const Ref<SceneObject> copy = Instantiate(model, doorPrefabAnchor);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(noRotation);
    copy->SetLocalScale(Vec3(1));
    doorAlphaVFX = copy->GetComponent<DoorVFX>();
    doorOpenAnimator = copy->GetComponent<Animator>();

    const DoorVFX::Particles& sparks = doorAlphaVFX->UnlockedParticles();
    // The first unlocked particle system joins the list that SetSelected switches, so it shows
    // only while this door is in focus.
    if (!sparks.empty()) hideUnselectedObjects.push_back(&sparks.front()->Object());
}

// Finds the resident by scene name. With no resident, or no model and no default either, the place
// stays empty and characterBounds keeps its initial value.
void Door::PlaceCharacter(bool isLocked) {
    const auto& residents = GameManager::Instance()->SceneCharacters();
    const auto resident = residents.find(sceneName);
    if (resident == residents.end()) return;

    const std::string& prefabID = resident->second.prefabID;
    Ref<SceneObject> model = BuildManagerV2::GetBuilding(prefabID);
    if (!model) model = DoorsOverlay::Instance()->DefaultItemPrefab();
    if (!model) {
        Log::Warning("[Door] Could not load character for building: {}, sceneIndex: {}, isLocked: {}", prefabID,
                     sceneIndex, isLocked);
        return;
    }

    const Ref<SceneObject> copy = Instantiate(model, characterPosition);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(noRotation);
    // The copy is there to be looked at, so its character and building behaviour is switched off
    // where it has any.
    if (const auto character = copy->GetComponent<Character>()) character->SetEnabled(false);
    if (const auto building = copy->GetComponent<PlaceableBuildingV2>()) building->SetEnabled(false);
    if (const auto box = copy->GetComponent<BoxCollider>()) characterBounds = box->WorldBounds();
}

void Door::SetLinkedCastleWindows(const Ref<SceneObject>& lit, const Ref<SceneObject>& unlit) {
    castleWindowLit = lit;
    castleWindowUnlit = unlit;
}

// Moves the anchor and not the character, so a copy that Init has already placed beneath it moves
// along.
void Door::SetCharacterPositionLocalTransform(Vec3 position, Vec3 rotation, Vec3 scale) {
    characterPosition->SetLocalPosition(position);
    characterPosition->SetLocalEulerAngles(rotation);
    characterPosition->SetLocalScale(scale);
}

void Door::SetSelected(bool isSelected) {
    // The exchange stores the new value and yields the old one, so the windows swap only on a real
    // change. They must have been linked by then.
    if (std::exchange(selected, isSelected) != isSelected) {
        castleWindowLit->SetActive(selected);
        castleWindowUnlit->SetActive(!selected);
        // The overlay feeds ratios to the focused door only; without this reset, a door losing
        // focus would stay forward and keep its glow.
        if (!selected) SetPanRatio(0);
    }
    // Runs even without a change: the first SetSelected(false) finds the flag already false, yet
    // must still hide these objects.
    for (const Ref<SceneObject>& object : hideUnselectedObjects) object->SetActive(selected);
}

void Door::SetPanRatio(float ratio) {
    ZoomWithPan(ratio);
    GlowWithPan(ratio);
}

// With a factor of 2 and a ratio of 0.5, the door comes forward by 1 unit; a ratio of 0 puts it
// back at its local origin.
void Door::ZoomWithPan(float ratio) { zoomOnFocus->SetLocalPosition(Axis::back * (selectedZoomFactor * ratio)); }

// Leaves locked and teaser doors alone, so panning does not overwrite the glow that DoorVFX gives
// them.
void Door::GlowWithPan(float ratio) {
    if (IsState(DoorState::Unlocked)) doorAlphaVFX->SetUnlockedGlowRatio(ratio);
}

Bounds Door::DoorBounds() const { return GetComponent<BoxCollider>()->WorldBounds(); }

void Door::OnFrame() {
    if (Input::KeyPressed(Key::Up)) OnMouseUpAsButton();
    // The overlay's zoom is shared by the whole row, so the door's own finished clip tells which
    // room to enter. The loading flag stops a second load, as both animations may still read as
    // finished on the next frame.
    if (isLoadingCastleScene || !HasPlayed(*doorOpenAnimator, "OpenUnlockedDoor")) return;
    if (HasPlayed(*DoorsOverlay::Instance()->ZoomAnimation(), "ZoomIn")) EnterRoom();
}

// Repeated each frame because the camera slides along the row and the panel has to keep its place
// at the door.
void Door::OnLateFrame() { uiController->PlaceOver(uiPosition->Position()); }

void Door::OnMouseUpAsButton() {
    DoorsOverlay& overlay = *DoorsOverlay::Instance();
    // Taps count only while the camera rests before a door and the screen is not being left.
    if (overlay.IsAnimating() || !overlay.SnappedToDoor()) return;
    if (selected) {
        TryHandle();
    } else if (!overlay.overrideReleaseSnap) {
        // Raised before the slide begins, since SnapPanCamera lowers it on arrival; until then,
        // drags and releases are ignored.
        overlay.overrideReleaseSnap = true;
        overlay.UpdateFocusedDoorIndex(sceneIndex, /*moveCamera=*/true, /*animate=*/true);
    }
}

// A door that is not unlocked still gets the sound and the trigger, but goes no further. For an
// unlocked one, OnFrame does the loading later.
void Door::TryHandle() {
    Sound::Post(Sounds::DoorlockSfx);
    doorOpenAnimator->SetTrigger("OpenDoor");
    if (!IsState(DoorState::Unlocked)) return;
    DoorsOverlay::Instance()->ZoomThroughDoor();
    AnalyticManager::Instance()->LogSelectDoor(sceneName);
}

void Door::NewDoorUnlock() {
    doorOpenAnimator->SetBool("Locked", true);
    // Inactive children are included because the sparks to be switched on may be inactive
    // themselves, and a plain search would miss them.
    for (const auto& sparks : castleWindowLit->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        sparks->Object().SetActive(true);
    }
    StartRoutine(UnlockAndOpen());
}

// Starts the zoom and the door's clip together after the wait. OnFrame then takes over, just as
// after a tap.
Routine Door::UnlockAndOpen() {
    logAnalyticsOnRoomLoad = true;
    co_await Seconds{secondsBeforeUnlock};
    Sound::Post(Sounds::DoorlockSfx);
    DoorsOverlay::Instance()->ZoomThroughDoor();
    doorOpenAnimator->SetTrigger("UnlockAndOpenDoor");
}

void Door::EnterRoom() {
    isLoadingCastleScene = true;
    GameManager& player = *GameManager::Instance();
    // Logged only for the second door, index 1, and only when NewDoorUnlock led here; an ordinary
    // tap leaves the flag false.
    if (logAnalyticsOnRoomLoad && sceneIndex == 1) {
        AnalyticManager::Instance()->LogFunnelStep("133_Deco_Room_2_Loading", player.Level());
    }
    player.LoadCastleScene(sceneName);
}
