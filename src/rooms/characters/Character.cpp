/*
 * Gives a keeper its kind, its lines, its animations and its sleep. On waking up as a component it
 * reads its kind from the object's name and then loads the lines for that kind, so the order of
 * the two matters. Sleep is a flag which GoToSleep sets and the two waking methods clear; both
 * also set the stored away time to zero, but only WakeUp pays coins and queues a greeting with
 * CharacterManager.
 */
#include "rooms/characters/Character.h"

#include "economy/GameManager.h"
#include "economy/rooms/PrefabHelper.h"
#include "economy/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/pickups/CoinSpawner.h"

REGISTER_TYPE(Character, Component);

namespace {

namespace Prefabs = GameConstants::Prefabs;
using Characters = Character::Characters;

constexpr int maxLinesPerType = 10;

constexpr std::pair<const char*, Characters> kindsByPrefabId[] = {
    {Prefabs::TICKWELL, Characters::Tickwell},  {Prefabs::ODREY, Characters::Odrey},
    {Prefabs::CANDREL, Characters::Candrel},    {Prefabs::WARDEL, Characters::Wardel},
    {Prefabs::MSBREWLY, Characters::MrsBrewly}, {Prefabs::FEATHERIN, Characters::Featherin},
    {Prefabs::TUMBLET, Characters::Tumblet},    {Prefabs::POMPIN, Characters::Pompin},
};

/// That of the longest absence which has been reached; null when none has.
const WakeReward* WakeRewardAfter(int secondsAway) {
    const WakeReward* best = nullptr;
    // The rewards may come in any order, as each one reached is compared with the best so far.
    // With rewards at 2, 8 and 24 hours, an absence of 10 hours gives the one for 8.
    for (const WakeReward& reward : GameManager::Instance()->WakeRewards()) {
        const bool isReached = secondsAway / TimeManager::TimeConstants::SecondsInHour >= reward.hoursAway;
        if (isReached && (!best || reward.hoursAway > best->hoursAway)) best = &reward;
    }
    return best;
}

}  // namespace

void Character::Describe(TypeBuilder<Character>& type) {
    type.Field("characterAnimator", &Character::characterAnimator)
        .Method("OnMouseDown", &Character::OnMouseDown)
        .Method("OnIdle", &Character::OnIdle);
}

// MrsBrewly becomes MRSBREWLY, for example; this is built from the enum's name and not from the
// prefab id.
std::string Character::KeyName(Characters kind) { return Strings::ToUpper(EnumName(kind)); }

void Character::OnWake() {
    UpdateType();
    LoadLines();
}

void Character::OnMouseDown() { CharacterManager::Instance()->HideBubble(*this); }

// Only the start of the object's name has to match, so a suffix does no harm. The first matching
// row wins, and without a match the kind stays Unknown.
void Character::UpdateType() {
    for (const auto& [prefabId, kind] : kindsByPrefabId) {
        if (!Object().Name().starts_with(prefabId)) continue;
        characterType = kind;
        return;
    }
}

void Character::LoadLines() {
    for (const CharacterEventType eventType : EnumValues<CharacterEventType>()) {
        if (eventType == CharacterEventType::COUNT) continue;
        const std::string prefix = fmt::format("{}_{}", KeyName(characterType), EnumName(eventType));
        Log::Info("Lines prefix: {}", prefix);
        std::vector<std::string> texts = QuillaryLocalizationManager::Instance()->GetStrings(prefix, maxLinesPerType);
        // A type without texts gets no entry at all, because ReactsTo takes the mere presence of a
        // key as having something to say.
        if (!texts.empty()) lines[eventType] = std::move(texts);
    }
}

std::string Character::GetRandomLine(CharacterEventType eventType) const {
    if (eventType >= CharacterEventType::COUNT) return {};
    const auto texts = lines.find(eventType);
    return texts == lines.end() ? "PLACEHOLDER LINE" : Random::Pick(texts->second);
}

void Character::PlayAnimation(Anims anim) {
    // The exchange records the new animation and compares it with the old one in a single step, so
    // asking again for the current one sends no second trigger.
    if (std::exchange(currentAnim, anim) != anim) PlayAnimation(EnumName(anim));
}

// Goes straight to the animator and leaves currentAnim alone, so a repeated call by name triggers
// again each time.
void Character::PlayAnimation(std::string_view name) {
    if (characterAnimator) characterAnimator->SetTrigger(name);
}

std::string Character::PrefabId() const { return PrefabHelper::BuildingNameToPrefabId(Object().Name()); }

int Character::AwaySeconds() const {
    const std::map<std::string, int>& awayTimes = GameManager::Instance()->CharactersAwayTime();
    const auto away = awayTimes.find(PrefabId());
    return away == awayTimes.end() ? 0 : away->second;
}

void Character::GoToSleep() {
    if (sleeping || characterType == Characters::Odrey) return;
    sleeping = true;
    PlayAnimation(Anims::Sleep);
}

void Character::WakeUp() {
    // Clears the flag and tests its old value together, so a second call while awake neither pays
    // nor greets again.
    if (!std::exchange(sleeping, false)) return;
    PlayAnimation("Wake");
    CallAfter(GetWakeAnimatonLength(),
              [this] { CharacterManager::Instance()->AddEvent(CharacterEventType::LOG_BACK, this); });
    // Has to come before the away time is set to zero, since the reward is worked out from
    // AwaySeconds.
    GiveWakeReward();
    GameManager::Instance()->SetCharacterAwayTime(PrefabId(), 0);
}

void Character::WakeWithoutReward() {
    if (!std::exchange(sleeping, false)) return;
    PlayAnimation(Anims::Idle);
    GameManager::Instance()->SetCharacterAwayTime(PrefabId(), 0);
}

void Character::GiveWakeReward() {
    const WakeReward* reward = WakeRewardAfter(AwaySeconds());
    if (!reward) {
        Log::Warning(
            "No reward for time asleep, OTA value must have changed between sleep and wake detection. Seconds away: {}",
            AwaySeconds());
        return;
    }
    CoinSpawner::Instance()->GiveRewardsAtObject(reward->softCurrencyCount, reward->softCurrencyValue,
                                                 RewardType::SoftCurrency, Object());
}

// The first clip with "Wake" in its name counts. Without an animator or such a clip the result is
// 0, and WakeUp then queues the greeting with no wait for an animation.
float Character::GetWakeAnimatonLength() const {
    if (!characterAnimator) return 0;
    for (const AssetRef<Clip>& clip : characterAnimator->Clips()) {
        if (clip->PlayName().find("Wake") != std::string::npos) return clip->Length();
    }
    return 0;
}
