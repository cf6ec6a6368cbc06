#pragma once

#include "engine/world/Component.h"

/// The counters of an older token economy, which are never saved and which nothing fills any more.
class TokensSystem : public Component {
public:
    /// Empty once it has been destroyed or the game is quitting.
    static Ref<TokensSystem> Instance();

    Event<int> OnItemTokensChanged, OnIcePicksChanged, OnSnowballsChanged, OnHourglassesChanged;
    /// With the new value and the old.
    Event<int, int> OnCrystalCoinsChanged;

    int ItemTokens() const { return itemTokens; }
    void SetItemTokens(int value) { Change(itemTokens, value, OnItemTokensChanged); }
    int IcePicks() const { return icePicks; }
    void SetIcePicks(int value) { Change(icePicks, value, OnIcePicksChanged); }
    int Snowballs() const { return snowballs; }
    void SetSnowballs(int value) { Change(snowballs, value, OnSnowballsChanged); }
    int Hourglasses() const { return hourglasses; }
    void SetHourglasses(int value) { Change(hourglasses, value, OnHourglassesChanged); }
    int CrystalCoins() const { return crystalCoins; }
    void SetCrystalCoins(int value);

    void LoadItems() {}
    void SaveItems() {}

private:
    static void Change(int& counter, int value, const Event<int>& onChanged);

    void OnWake() override;
    void OnDestroy() override;
    void OnAppQuit() override;

    int itemTokens = 0;
    int icePicks = 0;
    int snowballs = 0;
    int hourglasses = 0;
    int crystalCoins = 0;
};
