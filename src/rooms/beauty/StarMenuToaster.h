#pragma once

#include "localisation/labels/LocalizationGlyphane.h"

/// The note that unfolds under the beauty meter for a while, and invites the player to the star menu.
class StarMenuToaster : public Component {
public:
    static void Describe(TypeBuilder<StarMenuToaster>& type);

    void Show(const std::string& textKey, Callback onTap);
    void Hide();
    void OnClick();

private:
    Routine HideLater();
    void StopMoving();

    Ref<LocalizationGlyphane> text;
    float displayTime = 8;
    float tweenTime = 0.5f;
    float hiddenLocalPositionY = -35;
    float displayedLocalPositionY = -50;

    Callback onClick;
};
