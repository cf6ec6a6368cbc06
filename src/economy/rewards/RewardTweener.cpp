/*
 * Runs a routine that spawns the icons as children of this object and starts their flights. Each
 * finished flight is counted against the number thrown, and the last one destroys the object.
 */
#include "economy/rewards/RewardTweener.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

REGISTER_TYPE(RewardTweener, Component);

void RewardTweener::Describe(TypeBuilder<RewardTweener>& type) {
    type.Field("hardCurrencySprite", &RewardTweener::hardCurrencySprite).Field("iconSize", &RewardTweener::iconSize);
}

void RewardTweener::TriggerTweening(Vec3 from, Vec3 to, int count, float time, float delay) {
    number = count;
    StartRoutine(ThrowRewards(from, to, time, delay));
}

void RewardTweener::OnMoveScaleComplete() {
    if (++completedCounter == number) Object().Destroy();
}

Routine RewardTweener::ThrowRewards(Vec3 from, Vec3 to, float time, float delay) {
    for (int thrown = 0; thrown < number; ++thrown) {
        // The wait precedes the first icon too: with a delay of 0.1, three icons start at about
        // 0.1, 0.2 and 0.3 seconds.
        co_await Seconds{delay};
        const Ref<SceneObject> icon = SceneObject::Create("RewardTweenObject", &Object());
        const Ref<Image> image = icon->AddComponent<Image>();
        image->SetSprite(hardCurrencySprite);
        image->SetSize(Vec2(iconSize));
        image->blocksTouches = false;
        icon->SetLocalPosition(from);

        // Different easing on x and y bends the path. Only the x tween reports its end, so an icon
        // counts once.
        Tween across = Tween::On(icon, time).LocalPositionAxis(0, to.x).Eased(Ease::InCubic);
        across.OnComplete(this, &RewardTweener::OnMoveScaleComplete);
        Tween::On(icon, time).LocalPositionAxis(1, to.y).Eased(Ease::OutCubic);
    }
}
