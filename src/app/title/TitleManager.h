#pragma once

#include "engine/animation/Animator.h"
#include "services/platform/AndroidBackButtonManager.h"

/// The title screen: it brings in the title and the menu, holds back an outdated game, and leads to the castle.
class TitleManager : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<TitleManager>& type);
    /// Whether the game is at least as new as the configuration demands.
    static bool CheckVersion();

    /// The Play button.
    void StartGame();
    /// Opens the age gate, which answers to `SubmitAge`.
    void AskAge();
    void SubmitAge(int age);
    void PromptNotificationPopup();
    /// Leaves for the castle.
    void Next();

    void ShowInferiorVersionMessage();
    /// The message comes back afterwards: there is no way past it.
    void BringUserToAppStore();
    void SetMenuItemsActive(bool active);

    void OnBackPressed() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine ShowTitleThenMenu();
    static void WarnOfDeletedSave();

    float titleFadeInDelay = 6;
    float showPlayButtonAfterTitleDelay = 1;
    Ref<SceneObject> mainMenu;
    std::vector<Ref<SceneObject>> menuObjects;
    /// The store's page for an application, up to its id.
    std::string storePageAddress;

    Ref<Animator> mainMenuAnimator;
};
