#pragma once

#include "engine/widgets/Label.h"
#include "localisation/labels/LocalizationGlyphane.h"
#include "services/platform/AndroidBackButtonManager.h"

/// Tells the player what was missing, and offers another try.
class LoseGamePanel : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<LoseGamePanel>& type);

    void OnRetry();
    void OnClose();
    void OnBackPressed() override;
    void SetEmptyLives();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<LocalizationGlyphane> retryButtonText;
    /// Each one's parent is its line.
    std::vector<Ref<Label>> goalsText;
    Ref<SceneObject> baseHeart;
    Ref<SceneObject> infiniteHeart;
    Ref<Label> amountLifeLostText;
};

/// Takes the lost life out of a lose panel's picture while lives are unlimited.
class LosePanel : public Component {
public:
    static void Describe(TypeBuilder<LosePanel>& type);

    void UpdatePanelByInfiniteLives() const;

private:
    void OnWake() override;

    Ref<SceneObject> pumbrelIcon;
    Ref<SceneObject> lostLifeIcon;
    Ref<SceneObject> lostLifeLabel;
    Vec3 initPumbrelIconPos{1};
};
