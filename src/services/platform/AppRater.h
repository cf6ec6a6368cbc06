#pragma once

#include "engine/world/Component.h"

/// Asks for a store rating in a native dialog, at most every few days.
class AppRater : public Component {
public:
    static constexpr char lastRateKey[] = "LastAppRate";
    static constexpr char neverRateKey[] = "AppRateNever";
    static constexpr char ratedKey[] = "AppRateDone";
    static constexpr int minDaysShow = 5;

    static Ref<AppRater> Instance() { return instance; }

    /// With `force`, `minDays` since the last prompt are enough. When it does not ask, it calls back at once.
    void TryShowAppRater(std::string title, std::string message, std::string buttonRate, std::string buttonCancel,
                         std::string buttonNever, bool force, int minDays, Callback onClosed);
    void OnRateButtonPressed(int index);

private:
    static constexpr int rateIdx = 1;
    static constexpr int neverIdx = 2;

    void OnWake() override;

    static inline Ref<AppRater> instance;

    /// The day of the last prompt.
    int days = 0;
    bool neverShow = false;
    bool alreadyRated = false;
    std::string appId;
    Callback onAppRateMessageClosed;
};
