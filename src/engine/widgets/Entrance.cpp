/*
 * Derives a widget's scale and opacity from the unscaled time since it was enabled.
 */
#include "engine/widgets/Entrance.h"

#include "engine/Engine.h"
#include "engine/tween/Ease.h"

REGISTER_TYPE(Entrance, Component);

namespace {
/// It is opaque well before it has settled.
constexpr float fadeShare = 0.5f;
}  // namespace

void Entrance::Describe(TypeBuilder<Entrance>& type) {
    type.Field("seconds", &Entrance::seconds).Field("fromScale", &Entrance::fromScale);
}

LookEffect::Look Entrance::CurrentLook() const {
    const auto elapsed = static_cast<float>(Time::Unscaled() - shownAt);
    // This also keeps a duration of 0 from reaching the division.
    if (elapsed >= seconds) return {};
    const float progress = elapsed / seconds;
    // The scale is unclamped because OutBack overshoots 1 before it settles. With 0.3 seconds the
    // widget is opaque after 0.15.
    return {.scale = LerpUnclamped(fromScale, 1.0f, ApplyEase(Ease::OutBack, progress)),
            .tint = Colors::white.WithAlpha(Clamp01(progress / fadeShare))};
}

void Entrance::OnEnable() { shownAt = Time::Unscaled(); }
