#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/components/UnlockObject.h"

/// One line of the win panel's sum.
class WinGameBonus : public Component {
public:
    static void Describe(TypeBuilder<WinGameBonus>& type);

    void Show(std::string_view nameKey, int amount) const;

private:
    Ref<Label> text;
    Ref<Image> icon;
    Ref<Label> coins;
};

/// Adds up what a won level pays, grants it, and moves the player on to the next level.
class WinGamePanel : public Component {
public:
    static void Describe(TypeBuilder<WinGamePanel>& type);
    static int GetExtraMoveAndComboBonus();

    void OkButton();

private:
    void OnWake() override;
    int UpdateFieldsAndCalculateTotalCoins() const;
    void ListUnlocks() const;
    Ref<UnlockObject> AddUnlockEntry(std::string_view title, const AssetRef<Sprite>& icon) const;

    Ref<Label> title;
    Ref<WinGameBonus> bonus01;
    Ref<WinGameBonus> bonus02;
    Ref<WinGameBonus> bonus03;
    Ref<Label> totalCoins;
    Ref<SceneObject> unlockContainer;
    Ref<SceneObject> unlockPrefab;
    AssetRef<Sprite> _keyRewardSprite;
    Ref<SceneObject> _defaultUI;
    Ref<SceneObject> _eventUI;
    Ref<Label> _eventTitleText;
};
