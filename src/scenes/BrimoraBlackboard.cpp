/*
 * Keeps a single component alive across scenes, together with static helpers over the save keys.
 * Instance() creates it on demand; OnWake then marks its object to persist, works out whether this
 * is the first boot and records the first installed version if none is stored. OnDestroy closes
 * the registry, after which no call makes another. Map index, age and first version live in the
 * save, while the absolute level is cached in the instance.
 */
#include "scenes/BrimoraBlackboard.h"

#include "engine/assets/Paths.h"
#include "engine/assets/Preferences.h"
#include "save/SaveKeys.h"
#include "save/SaveManager.h"
#include "services/platform/PlatformUtilsManager.h"

REGISTER_TYPE(BrimoraBlackboard, Component);

namespace {

const SavedKey<int>& ageGateValueKey = SaveKeys::AgeGateValue;
const SavedKey<std::string>& firstInstalledVersion = SaveKeys::FirstInstalledVersion;
const SavedKey<int>& mapIdxKey = SaveKeys::MapIndex;

struct Registry {
    Ref<BrimoraBlackboard> instance;
    // Tells "not made yet" from "already gone": both have a null instance, but only the first may
    // lead to a new object.
    bool isInstanceDestroyed = false;
};

}  // namespace

Ref<BrimoraBlackboard> BrimoraBlackboard::Instance() {
    Registry& registry = WorldState<Registry>();
    if (!registry.instance && !registry.isInstanceDestroyed) {
        registry.instance = SceneObject::Create("Blackboard")->AddComponent<BrimoraBlackboard>();
    }
    return registry.instance;
}

std::string BrimoraBlackboard::PowerUpForCompanion(Companion companion) {
    switch (companion) {
        case Companion::Tirra:
        case Companion::TirraSmall: return "Booster1";
        case Companion::Veyla:
        case Companion::VeylaSmall: return "Booster2";
        case Companion::Skarl: return "Booster3";
        case Companion::Dorrick: return "Booster4";
        case Companion::Pumbrel:
        case Companion::SummerPumbrel: return "Booster5";
        case Companion::Oldrun: return "Booster6";
        case Companion::Merrit: return "Booster7";
        case Companion::Trolls: return "Booster8";
        case Companion::SpringPumbrel: return "Booster9";
        case Companion::FrenzyPumbrel: return "Booster10";
        case Companion::GiftPumbrel: return "Booster11";
        case Companion::ConfettiPumbrel: return "Booster12";
        case Companion::ValentinePumbrel: return "Booster13";
        case Companion::TirraFestive: return "Booster14";
        case Companion::VeylaFestive: return "Booster15";
        default: return {};
    }
}

void BrimoraBlackboard::ResetAllProgress() {
    // A file that cannot be removed raises no exception, so the save and the preferences below are
    // still cleared.
    for (const char* file : {"user.dat", "advent.dat", "Local.tmp"}) {
        std::error_code ignored;
        std::filesystem::remove(Paths::Data() / "../StoredData" / file, ignored);
    }
    SaveManager::DeleteAll();
    Preferences::DeleteAll();
    Preferences::Save();
}

std::string BrimoraBlackboard::GetFirstInstalledVersion() { return firstInstalledVersion.Value(); }

bool BrimoraBlackboard::UseSummerTheme() {
    const std::string scene = Scenes::ActiveName();
    return scene == "GameSummer" || scene == "MapSummer" || scene == "MapSpring";
}

int BrimoraBlackboard::GetCurrentMapIdx() { return mapIdxKey.Value(); }

void BrimoraBlackboard::SetCurrentMapIdx(int mapIdx) { mapIdxKey.SetValue(mapIdx); }

void BrimoraBlackboard::UpdateCurrentMapIdx() {
    const std::string scene = Scenes::ActiveName();
    // A scene other than these two stores 0, so a call made outside the map scenes also overwrites
    // the saved index.
    SetCurrentMapIdx(scene == "MapSummer" ? 1 : scene == "MapSpring" ? 2 : 0);
}

int BrimoraBlackboard::AbsoluteLevel() {
    // Here -1 means not worked out yet. The first call fixes the answer: with level 12 in
    // "GameSummer" it stays 12 through later changes of level or scene, until SetAbsoluteLevel
    // replaces it.
    if (absoluteLevel == -1) absoluteLevel = Scenes::ActiveName().starts_with("Game") ? level : 0;
    return absoluteLevel;
}

int BrimoraBlackboard::Age() const { return ageGateValueKey.Value(); }

void BrimoraBlackboard::SetAge(int age) {
    ageGateValueKey.SetValue(age);
    // Raised after the key is written, so a subscriber that calls Age() reads the new value.
    OnAgeSet.Raise();
}

void BrimoraBlackboard::OnWake() {
    Object().KeepAcrossScenes();
    // A save without an age counts as a first boot. With an age but no version, the default "3.9"
    // is recorded below instead of the running version.
    isFirstBoot = !ageGateValueKey.Exists();
    if (!GetFirstInstalledVersion().empty()) return;
    const std::string version =
        isFirstBoot ? PlatformUtilsManager::GetBundleVersion() : DEFAULT_FIRST_INSTALLED_VERSION;
    firstInstalledVersion.SetValue(version);
}

void BrimoraBlackboard::OnDestroy() {
    Registry& registry = WorldState<Registry>();
    // Another component of this type may be destroyed without closing the registry for the
    // registered one.
    if (registry.instance == this) registry = {nullptr, true};
}
