/*
 * Shows a short label that grows and fades at the same time. The theme's tint is applied at start;
 * the caller then fills in the number with SetValue and starts the show with PlayEffect. Alpha
 * goes through SetAlphaPanel, which keeps the object's own text and labelMoves in step.
 */
#include "features/creatures/snowballs/ExtraMovesEffect.h"

#include "engine/Engine.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "scenes/BrimoraBlackboard.h"

REGISTER_TYPE(ExtraMovesEffect, Component);

void ExtraMovesEffect::ButtonTheme::Describe(TypeBuilder<ButtonTheme>& type) {
    type.Field("ColorTint", &ButtonTheme::ColorTint).Field("EffectColor", &ButtonTheme::EffectColor);
}

void ExtraMovesEffect::Describe(TypeBuilder<ExtraMovesEffect>& type) {
    type.Field("portraitOffset", &ExtraMovesEffect::portraitOffset)
        .Field("landscapeOffset", &ExtraMovesEffect::landscapeOffset)
        .Field("labelMoves", &ExtraMovesEffect::labelMoves)
        .Field("summerTheme", &ExtraMovesEffect::summerTheme)
        .Field("winterTheme", &ExtraMovesEffect::winterTheme)
        .Field("scaleUpTo", &ExtraMovesEffect::scaleUpTo)
        .Field("scaleUpDuration", &ExtraMovesEffect::scaleUpDuration);
}

void ExtraMovesEffect::UpdateTheme() {
    if (!labelMoves) return;
    const ButtonTheme& theme = BrimoraBlackboard::UseSummerTheme() ? summerTheme : winterTheme;
    labelMoves->SetTint(theme.ColorTint);
}

void ExtraMovesEffect::SetValue(const std::string& value) {
    if (!labelMoves) return;
    std::string text = labelMoves->Text();
    // Only the first "[N]" is replaced, and 3 is its length: "+[N]" with "2" becomes "+2". The
    // placeholder is then gone, so a second call leaves the text as it is.
    if (const auto at = text.find("[N]"); at != std::string::npos) text.replace(at, 3, value);
    labelMoves->SetText(std::move(text));
}

// myPanel is looked up in PlayEffect, so before that the answer is 0.
float ExtraMovesEffect::AlphaPanel() const { return myPanel ? myPanel->Alpha() : 0; }

// The panel's alpha is the whole label's, its text included.
void ExtraMovesEffect::SetAlphaPanel(float alpha) {
    if (myPanel) myPanel->SetAlpha(alpha);
    if (labelMoves && labelMoves != myPanel) labelMoves->SetAlpha(alpha);
}

void ExtraMovesEffect::PlayEffect(std::function<void()> onDone) {
    myPanel = GetComponent<TextRenderer>();
    SetAlphaPanel(1);
    // A square screen counts as portrait here.
    const bool isLandscape = Screen::Width() > Screen::Height();
    Object().SetLocalScale(Vec3(0));
    Object().SetLocalPosition(isLandscape ? landscapeOffset : portraitOffset);
    if (labelMoves) labelMoves->Object().SetLocalPosition(Vec3(0));

    // Fade and growth share one duration, so the label reaches full size just as it vanishes. Only
    // the fade carries onDone, which therefore runs once.
    Tween::On(this, scaleUpDuration)
        .Value(1.f, 0.f,
               [self = Ref<ExtraMovesEffect>(*this)](float alpha) {
                   if (self) self->SetAlphaPanel(alpha);
               })
        .OnComplete([onDone = std::move(onDone)] {
            if (onDone) onDone();
        });
    Tween::On(this, scaleUpDuration).LocalScale(scaleUpTo);
}
