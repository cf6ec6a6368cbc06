#pragma once

#include "engine/world/Component.h"

/// State that belongs to no one scene. It is made on first use and lasts to the end of the run.
class BrimoraBlackboard : public Component {
public:
    // clang-format off
    enum class Map {
        Winter, Summer, Endless, EndlessGate1, EndlessGate2, EndlessGate3, EndlessGate4, EndlessGate5, EndlessGate6,
        EndlessGate7, EndlessGate8, EndlessGate9, ChallengeRED, ChallengeAnniversary, AdventCalendar, SpecialEvent
    };
    enum class Companion {
        None = -1, Tirra, Veyla, Skarl, Dorrick, Pumbrel, Oldrun, Merrit, TirraSmall, VeylaSmall, DorrickSmall, Trolls,
        SummerPumbrel, SpringPumbrel, FrenzyPumbrel, GiftPumbrel, ConfettiPumbrel, ValentinePumbrel, TirraFestive,
        VeylaFestive, Count
    };
    // clang-format on

    /// Assumed for a player from before the version was recorded.
    static constexpr char DEFAULT_FIRST_INSTALLED_VERSION[] = "3.9";

    /// Empty once it has been destroyed.
    static Ref<BrimoraBlackboard> Instance();

    static int GetAbsoluteLevel(Map /*map*/, int levelOnMap) { return levelOnMap; }
    /// Empty for one that has no booster.
    static std::string PowerUpForCompanion(Companion companion);
    /// Deletes the save, the preferences and the files of earlier versions.
    static void ResetAllProgress();
    static std::string GetFirstInstalledVersion();

    static bool UseSummerTheme();
    static int GetCurrentMapIdx();
    static void SetCurrentMapIdx(int mapIdx);
    static void UpdateCurrentMapIdx();

    bool IsFirstBoot() const { return isFirstBoot; }
    int AbsoluteLevel();
    void SetAbsoluteLevel(int value) { absoluteLevel = value; }

    /// -1 until it has been entered.
    int Age() const;
    void SetAge(int age);
    bool HasBeenEnteredAgeGate() const { return Age() >= 0; }
    bool IsAgeGatePassed() const { return Age() > 12; }

    Event<> OnAgeSet;
    int level = 0;
    int levelBg = 0;

private:
    void OnWake() override;
    void OnDestroy() override;

    bool isFirstBoot = false;
    int absoluteLevel = -1;
};
