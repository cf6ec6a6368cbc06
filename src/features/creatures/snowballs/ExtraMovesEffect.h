#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/world/Component.h"

class TextRenderer;

/// The label that pops out of a snowball's snow where it lands, and tells how many moves it gives.
class ExtraMovesEffect : public Component {
public:
    struct ButtonTheme {
        static void Describe(TypeBuilder<ButtonTheme>& type);

        Color ColorTint{1, 1, 1, 1};
        Color EffectColor{1, 1, 1, 1};
    };

    static void Describe(TypeBuilder<ExtraMovesEffect>& type);

    /// Puts the value in place of "[N]" in the label's text.
    void SetValue(const std::string& value);
    /// Grows the label from nothing while it fades out, then calls back.
    void PlayEffect(std::function<void()> onDone);
    void UpdateTheme();

    float AlphaPanel() const;
    void SetAlphaPanel(float alpha);

    Vec3 portraitOffset{0};
    Vec3 landscapeOffset{0};
    Ref<TextRenderer> labelMoves;
    ButtonTheme summerTheme;
    ButtonTheme winterTheme;
    float scaleUpTo = 150;
    float scaleUpDuration = 0.3f;

private:
    void OnStart() override { UpdateTheme(); }

    Ref<TextRenderer> myPanel;
};
