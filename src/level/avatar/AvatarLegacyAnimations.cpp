/*
 * Builds a table of trigger rows on wake, hands their clips to a clip player on start, then picks
 * one row each frame and tries to play it. SetTrigger raises flags and the frame step uses them
 * up, so a request may wait behind a playing clip. With nothing flagged, the first idle's row is
 * chosen, which keeps the character moving. The derived class plays a coroutine for the custom
 * trigger and refuses every other row while that runs.
 */
#include "level/avatar/AvatarLegacyAnimations.h"

#include "engine/Engine.h"

REGISTER_TYPE(AvatarLegacyAnimations, Component);
REGISTER_TYPE(AvatarPumbrelFrenzyLegacyAnimations, AvatarLegacyAnimations);

void AvatarLegacyAnimations::Describe(TypeBuilder<AvatarLegacyAnimations>& type) {
    type.Field("avatar", &AvatarLegacyAnimations::avatar)
        .Field("idle1Animation", &AvatarLegacyAnimations::idle1Animation)
        .Field("idle2Animation", &AvatarLegacyAnimations::idle2Animation)
        .Field("idleAttentionAnimation", &AvatarLegacyAnimations::idleAttentionAnimation)
        .Field("lookPowerupAnimation", &AvatarLegacyAnimations::lookPowerupAnimation)
        .Field("congrats1Animation", &AvatarLegacyAnimations::congrats1Animation)
        .Field("congrats2Animation", &AvatarLegacyAnimations::congrats2Animation)
        .Field("winAnimation", &AvatarLegacyAnimations::winAnimation)
        .Field("loseAnimation", &AvatarLegacyAnimations::loseAnimation)
        .Field("powerupCustomAnimation", &AvatarLegacyAnimations::powerupCustomAnimation)
        .Method("SetTrigger", &AvatarLegacyAnimations::SetTrigger)
        .Method("CleanTriggers", &AvatarLegacyAnimations::CleanTriggers);
}

// The order of the rows is their priority, both among the inmediate ones and among the rest. The
// rows take the clips as they are set at this moment, so the fields must be filled in before
// waking.
void AvatarLegacyAnimations::OnWake() {
    animationTriggers = {
        {.triggerName = "win", .animation = winAnimation, .inmediate = true},
        {.triggerName = "lose", .animation = loseAnimation, .inmediate = true},
        {.triggerName = "wave", .animation = idleAttentionAnimation},
        {.triggerName = "happyBig", .animation = congrats2Animation, .inmediate = true},
        {.triggerName = "happySmall", .animation = congrats1Animation, .inmediate = true},
        {.triggerName = "lookItems", .animation = lookPowerupAnimation},
        {.triggerName = "idle2", .animation = idle2Animation},
        {.triggerName = "idle1", .animation = idle1Animation},
        {.triggerName = customTrigger, .animation = powerupCustomAnimation, .inmediate = true},
    };
}

void AvatarLegacyAnimations::OnStart() {
    myAnimation = avatar->AddComponent<ClipPlayer>();
    for (const AnimationTrigger& row : animationTriggers) {
        // A row without a clip stays in the table; PlayNextAnimation drops its requests.
        if (row.animation) myAnimation->AddClip(row.animation);
    }
    for (const AssetRef<Clip>& finale : {winAnimation, loseAnimation}) {
        if (finale) myAnimation->State(finale->PlayName()).wrap = WrapMode::Hold;
    }
}

void AvatarLegacyAnimations::SetTrigger(const std::string& name) {
    // This name has no row of its own. Stopping the player first lets "idle1", which may not cut
    // into a clip, start without waiting for the current one to end.
    if (name == "loseAcceptOffer") {
        if (myAnimation) myAnimation->Stop();
        return SetTrigger("idle1");
    }
    // A name that no row has changes nothing, and repeating a request that still waits does not
    // queue it twice.
    for (AnimationTrigger& row : animationTriggers) {
        if (row.triggerName == name) row.trigger = true;
    }
}

void AvatarLegacyAnimations::CleanTriggers() {
    for (AnimationTrigger& row : animationTriggers) row.trigger = false;
}

// Finds the clip by the name kept from the last start, so the result is a whole clip's length and
// not the time already played.
float AvatarLegacyAnimations::GetCurrentTime() const {
    for (const AnimationTrigger& row : animationTriggers) {
        if (row.triggerName == currentAnimationTrigger && row.animation) return row.animation->Length();
    }
    return 0;
}

// Goes over the table twice, inmediate rows first. If "wave" and "happySmall" both wait,
// "happySmall" wins although "wave" stands higher in the table.
AvatarLegacyAnimations::AnimationTrigger& AvatarLegacyAnimations::NextTrigger() {
    for (AnimationTrigger& row : animationTriggers) {
        if (row.trigger && row.inmediate) return row;
    }
    const auto pending = std::ranges::find_if(animationTriggers, &AnimationTrigger::trigger);
    return pending != animationTriggers.end() ? *pending : FirstRowOf(idle1Animation);
}

// Rows that share a clip all lead to the first of them. The result is used without a check for a
// miss, so the clip must come from the table, as it does in both calls.
AvatarLegacyAnimations::AnimationTrigger& AvatarLegacyAnimations::FirstRowOf(const AssetRef<Clip>& clip) {
    return *std::ranges::find(animationTriggers, clip, &AnimationTrigger::animation);
}

void AvatarLegacyAnimations::PlayNextAnimation(AnimationTrigger& row) {
    // The flag stays up here, so the row is tried again on later frames until the player is free.
    if (myAnimation->IsPlaying() && !row.inmediate) return;
    if (!row.animation) {
        // Without this, a row that has no clip would be chosen again on every frame and hold back
        // the rows after it.
        row.trigger = false;
        return;
    }
    // The end is announced when the next clip starts, not when the old one runs out, and before
    // the name is overwritten. The name is empty until the first clip has played.
    if (!currentAnimationTrigger.empty()) OnAnimationEnded.Raise(*this, currentAnimationTrigger);
    myAnimation->CrossFade(row.animation->PlayName());
    row.trigger = false;
    // If the two idles shared one clip, playing "idle1" would be reported as "idle2", whose row
    // comes first.
    currentAnimationTrigger = FirstRowOf(row.animation).triggerName;
    OnAnimationStarted.Raise(*this, currentAnimationTrigger);
}

void AvatarPumbrelFrenzyLegacyAnimations::Describe(TypeBuilder<AvatarPumbrelFrenzyLegacyAnimations>& type) {
    type.Field("frenzySequence", &AvatarPumbrelFrenzyLegacyAnimations::frenzySequence)
        .Field("frenzyIdleWait", &AvatarPumbrelFrenzyLegacyAnimations::frenzyIdleWait);
}

void AvatarPumbrelFrenzyLegacyAnimations::OnStart() {
    // The base creates the clip player that the next line adds to.
    AvatarLegacyAnimations::OnStart();
    for (const AssetRef<Clip>& clip : frenzySequence) myAnimation->AddClip(clip);
}

void AvatarPumbrelFrenzyLegacyAnimations::PlayNextAnimation(AnimationTrigger& row) {
    // Flags raised during the sequence are kept, and are served once it is over.
    if (playingCustomAnimation) return;
    if (row.triggerName != customTrigger) return AvatarLegacyAnimations::PlayNextAnimation(row);
    currentAnimationTrigger = customTrigger;
    row.trigger = false;
    StartRoutine(PlayFrenzy());
}

Routine AvatarPumbrelFrenzyLegacyAnimations::PlayFrenzy() {
    constexpr float fadeSeconds = 0.1f;
    playingCustomAnimation = true;
    OnAnimationStarted.Raise(*this, currentAnimationTrigger);
    for (size_t index = 0; index < frenzySequence.size(); ++index) {
        const AssetRef<Clip> clip = frenzySequence[index];
        const bool isPose = index % 2 == 1;
        myAnimation->CrossFade(clip->PlayName(), fadeSeconds);
        if (isPose) myAnimation->State(clip->PlayName()).wrap = WrapMode::Loop;
        // Indices 0, 2 and 4 last as long as their clips, 1 and 3 as long as the wait. Clips of 1,
        // 2 and 1 seconds with a wait of 3 take 1 + 3 + 1 = 5 seconds.
        co_await Seconds{isPose ? frenzyIdleWait : clip->Length()};
    }
    OnAnimationEnded.Raise(*this, currentAnimationTrigger);
    playingCustomAnimation = false;
}
