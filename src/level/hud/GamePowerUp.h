#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/platform/AndroidBackButtonManager.h"

class BasicItem;

/// The hammer's button: it shows the stock, takes a hammer in hand or puts it back, and sells more.
class GamePowerUp : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<GamePowerUp>& type);

    void OnClick();
    void OnBackPressed() override;
    void UpdateCountLabels() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override { FinishUsing(); }
    void OnGameStarted() { isEnabled = true; }
    void OnGameEndPending();

    void StartUsing();
    void ActuallyUsingItem();
    void CancelUsing();
    void FinishUsing();

    Ref<SceneObject> closeButton;
    Ref<Label> countText;
    Ref<SceneObject> powerPrefab;
    Ref<SceneObject> addIcon;

    Ref<Button> button;
    Ref<BasicItem> item;
    bool usingPower = false;
    bool isEnabled = false;
};
