/*
 * Maps sound ids to controllers that live as components on the manager's own object. Waking
 * publishes the manager as instance, builds a controller for each listed sound and then adds the
 * shared one. AddSound and RemoveSound keep the map and the count of allocated sources in step,
 * while RegisterSound also extends the list. Enabling or disabling the manager passes on to its
 * controllers, which are what callers get from Item to play anything.
 */
#include "services/audio/SoundManager.h"

#include "engine/Engine.h"

REGISTER_TYPE(SoundManager, Component);

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Field("registeredSoundsList", &SoundManager::registeredSoundsList);
}

Ref<SoundEffectController> SoundManager::Item(std::string_view soundId) const {
    // The map's transparent comparator finds a string_view without building a string; the erase in
    // RemoveSound does build one.
    const auto entry = soundsDictionary.find(soundId);
    return entry == soundsDictionary.end() ? nullptr : entry->second;
}

bool SoundManager::AddSound(SoundEffect soundEffect, bool checkForDuplicate) {
    if (checkForDuplicate && Item(soundEffect.id)) return false;
    soundEffect.ResetDefaults();
    const Ref<SoundEffectController> controller = Object().AddComponent<SoundEffectController>();
    controller->InitComponent(std::move(soundEffect));
    // The id is read back from the controller because soundEffect has been moved from by now.
    soundsDictionary[controller->Id()] = controller;
    numAllocatedAudioSources += controller->PoolSize();
    return true;
}

void SoundManager::RemoveSound(std::string_view soundId) {
    const Ref<SoundEffectController> controller = Item(soundId);
    if (!controller) return;
    // The pool is measured while the controller is still there, taking off what AddSound put on.
    numAllocatedAudioSources -= controller->PoolSize();
    controller->RemoveComponent();
    soundsDictionary.erase(std::string(soundId));
}

void SoundManager::RegisterSound(const SoundEffect& sndEffect, bool checkForDuplicate) {
    const auto isSame = [&](const SoundEffect& listed) { return listed.Equals(sndEffect); };
    if (checkForDuplicate && std::ranges::any_of(registeredSoundsList, isSame)) return;
    registeredSoundsList.push_back(sndEffect);
    // This call checks the id whatever checkForDuplicate was, so a sound whose id is taken gets
    // listed but no second controller.
    AddSound(sndEffect);
}

void SoundManager::UnregisterSound(std::string_view sndId) {
    const auto listed = std::ranges::find(registeredSoundsList, sndId, &SoundEffect::id);
    if (listed != registeredSoundsList.end()) registeredSoundsList.erase(listed);
}

void SoundManager::SetMuteStateForAll(bool mute) {
    for (const auto& [id, controller] : soundsDictionary) {
        // Disabling a controller also stops its sources and forgets its queued plays, so unmuting
        // does not resume them.
        if (controller) controller->SetEnabled(!mute);
    }
}

void SoundManager::OnWake() {
    instance = this;
    for (const SoundEffect& sound : registeredSoundsList) AddSound(sound);
    AddSound(SoundEffect({}, internalSharedSndId));
    sharedSndEffect = Item(internalSharedSndId);
}

void SoundManager::OnDisable() {
    Log::Info("[SoundManager] Disabling SoundManager...");
    SetMuteStateForAll(true);
}

void SoundManager::WarnIfUnknown(std::string_view soundId, std::string_view operation) const {
    if (!Item(soundId)) Log::Warning("[SoundManager] Can't find sound with id: {} for {}!", soundId, operation);
}

void SoundManager::PlayInScene(std::string_view soundId, bool oneShot) {
    if (!instance) return;
    if (oneShot) {
        instance->PlayOneShot(soundId);
    } else {
        instance->Play(soundId);
    }
}
