#pragma once

#include "ui/popups/MessagePopup.h"

/// The entry points of the in-game rating prompt, which is switched off.
class RateAppManager : public SingletonBehaviour<RateAppManager> {
public:
    void StopShowingRateApp() {}
    void UpdateTimeLastShown(int /*time*/) {}
    void ShowRateUsPopupEvent() {}
};

/// The prompt itself; nothing shows it.
class RateUsPopup : public MessagePopup {};
