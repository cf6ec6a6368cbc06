/*
 * Lets the player wipe a dusty room by dragging. OnStart decides whether there is dust, fills the
 * map of wiped cells and switches the overlay on. Each drag marks a cell and fades the dust by the
 * share of cells marked; once it is faint enough, RemoveDust switches all off, records the room as
 * dusted and brings in its characters. SetActive owns the particle effect, which exists just while
 * the system is active.
 */
#include "rooms/reveal/DustSystem.h"

#include "core/extensions/ParticleSystemExtension.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Recognizers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/reveal/RoomReveal.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(DustSystem, Component);

void DustSystem::Describe(TypeBuilder<DustSystem>& type) {
    type.Field("dustBackgroundImg", &DustSystem::dustBackgroundImg)
        .Field("dustSpotsParent", &DustSystem::dustSpotsParent)
        .Field("dustVFXPrefab", &DustSystem::dustVFXPrefab)
        .Field("screenRatioToBeCleaned", &DustSystem::screenRatioToBeCleaned);
}

bool DustSystem::IsTapping() { return Input::PointerHeld(); }

void DustSystem::OnWake() {
    dragRecognizer = GetComponent<DragRecognizer>();
    dragRecognizer->OnGesture.Subscribe(this, &DustSystem::OnDrag);
    dustSpots = dustSpotsParent->GetComponentsInChildren<Image>();
}

void DustSystem::OnStart() {
    const bool isDusty = ShouldActivate();
    // The map is sized before the recognizer is enabled, as OnDrag ignores gestures while it is
    // empty.
    if (isDusty) PrepareDust();
    SetActive(isDusty);
    if (isDusty) TutorialHooks::Current().StartTutorial(TutorialId::Dust);
}

void DustSystem::OnFrame() {
    // OnDrag turns the emission up but gets no call once the pointer is lifted, so it is cut here.
    if (isActive && !IsTapping()) ParticleSystemExtension::SetEmissionRate(*dustVFX, 0);
}

bool DustSystem::ShouldActivate() const {
    if (dustSpots.empty()) {
        Log::Warning("The DustSpots were not properly initialized. DustSystem will be disabled.");
        return false;
    }
    return !GameManager::Instance()->IsRoomDusted();
}

void DustSystem::PrepareDust() {
    SetDustAlpha(InitialDustRatio);
    // Rows run along the screen's x and columns along its y; rounding up keeps a partly covered
    // cell at the edge.
    numMapRows = static_cast<int>(std::ceil(Screen::Size().x * DustMapScale));
    numMapCols = static_cast<int>(std::ceil(Screen::Size().y * DustMapScale));
    dustMap.assign(numMapRows * numMapCols, false);
}

void DustSystem::SetActive(bool active) {
    isActive = active;
    dustSpotsParent->Object().SetActive(active);
    dustBackgroundImg->SetEnabled(active);
    dragRecognizer->SetEnabled(active);

    // Clears the old effect in both cases, so switching on twice does not leave two of them.
    if (dustVFX) std::exchange(dustVFX, nullptr)->Object().Destroy();
    if (!active) return;
    dustVFX = Instantiate(dustVFXPrefab)->GetComponent<ParticleSystem>();
    ParticleSystemExtension::SetEmissionRate(*dustVFX, 0);
}

void DustSystem::SetDustAlpha(float alpha) {
    dustBackgroundImg->color.a = alpha;
    dustSpotsParent->alpha = alpha;
}

void DustSystem::OnDrag(const Gesture& gesture) {
    if (!isActive || dustMap.empty()) return;
    RoomReveal::SoundWiping(Object());
    // The share needed stretches the fade: if screenRatioToBeCleaned is 0.5, wiping a quarter of
    // the cells takes 0.25 / 0.5 = 0.5 off MaxDustRatio.
    const float left = MaxDustRatio - Wipe(gesture.position) / screenRatioToBeCleaned;
    // Returns at once, because RemoveDust has cleared dustVFX, which the lines below use.
    if (left <= FaintestDustAlpha) return RemoveDust();

    SetDustAlpha(left);
    dustVFX->Object().SetPosition(Camera::Main()->ScreenToWorld({gesture.position, effectDepth}));
    ParticleSystemExtension::SetEmissionRate(*dustVFX, DefaultParticleEmission);
}

float DustSystem::Wipe(Vec2 screenPoint) {
    const glm::ivec2 cell(screenPoint * DustMapScale);
    const int cellCount = std::ssize(dustMap);
    // Cells lie row after row: with 5 columns, cell (2, 3) is 3 + 5 * 2 = 13. The clamp keeps a
    // point on or past the screen's edge inside the map.
    dustMap[Clamp(cell.y + numMapCols * cell.x, 0, cellCount - 1)] = true;
    // Counts marked cells, not drags, so rubbing the same place again clears nothing more.
    return static_cast<float>(std::ranges::count(dustMap, true)) / cellCount;
}

void DustSystem::RemoveDust() {
    // Comes first, so that a further drag finds the system inactive and cannot finish the room
    // again.
    SetActive(false);
    GameManager::Instance()->DustRoom();
    for (const Ref<PlaceableBuildingV2>& newcomer : RoomReveal::PlaceRoomCharacter()) {
        RoomReveal::QueueOpeningStory(*newcomer, [] { GameManager::Instance()->ShowStarObjective(); });
    }
    TutorialHooks::Current().ShowNextStep(TutorialId::Dust);
}
