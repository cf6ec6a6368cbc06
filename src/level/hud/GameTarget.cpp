/*
 * Counts the goals down in their slots, then swaps the slots for a coin counter and adds up the
 * level's coins. A goal update during play sends a picture flying, and its slot is refreshed on
 * landing. When the last goal's animation ends, CheckShowCoins opens the coin stage, in which
 * destroyed trigger tiles earn coins. The end of the free fall adds the bonus, and
 * HandleCoinsTallyFinished reports back to the board's logic. The flags isCompleted and
 * isCoinShowed keep a late landing from undoing a later stage.
 */
#include "level/hud/GameTarget.h"

#include "board/special_tiles/BombTile.h"
#include "config/SonvardEvents.h"
#include "content/QuillaryAssetBundleManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ParticleSystemExtension.h"
#include "core/visual/effects/GameCoinController.h"
#include "economy/GameManager.h"
#include "economy/Saturated.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/particles/ParticleSystem.h"
#include "level/CurrentLevel.h"
#include "level/LevelIncome.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/flow/GameFSM.h"
#include "level/hud/GameMovesLabel.h"
#include "ui/UICamera.h"

REGISTER_TYPE(GameTarget, Component);

namespace {

constexpr char ANIM_POP_IN[] = "Pop In";
constexpr char ANIM_POP_OUT[] = "Pop Out";
constexpr char ANIM_SCORE[] = "Score";
constexpr char ANIM_COMPLETED[] = "Completed";

Routine AfterCurrentState(Ref<Animator> animator, Callback onFinished) {
    // The length is read at the end of the frame and not at once, so that it belongs to the state
    // just started and not to the one before it.
    co_await EndOfFrame{};
    co_await Seconds{animator->CurrentState().length};
    onFinished();
}

}  // namespace

void GameTarget::BonusCoinsProperties::Describe(TypeBuilder<BonusCoinsProperties>& type) {
    type.Field("numCoins", &BonusCoinsProperties::numCoins);
    type.Field("delayBetweenCoinsCreation", &BonusCoinsProperties::delayBetweenCoinsCreation);
    type.Field("coinsAnimationTime", &BonusCoinsProperties::coinsAnimationTime);
    type.Field("valueTextAnimationTime", &BonusCoinsProperties::valueTextAnimationTime);
}

void GameTarget::Describe(TypeBuilder<GameTarget>& type) {
    type.Field("levelText", &GameTarget::levelText);
    type.Field("slots", &GameTarget::slots);
    type.Field("objectifTrailPrefab", &GameTarget::objectifTrailPrefab);
    type.Field("coinTarget", &GameTarget::coinTarget);
    type.Field("coinImage", &GameTarget::coinImage);
    type.Field("coinText", &GameTarget::coinText);
    type.Field("movesTarget", &GameTarget::movesTarget);
    type.Field("tweenFadeTarget", &GameTarget::tweenFadeTarget);
    type.Field("tweenFadeTime", &GameTarget::tweenFadeTime);
    type.Field("tweenMovementTime", &GameTarget::tweenMovementTime);
    type.Field("tweenCoinDelay", &GameTarget::tweenCoinDelay);
    type.Field("bonusCoinsProperties", &GameTarget::bonusCoinsProperties);
}

void GameTarget::OnStart() {
    if (!CurrentLevel::IsLoaded()) return;
    const Ref<GameManager> game = GameManager::Instance();
    const bool isMarked =
        !GameConstants::IsProduction() && game->CurrentLevelBucket() == GameManager::LevelBucket::Future;
    levelText->SetText(fmt::format("{}{}", game->GetCurrentLevelNum(), isMarked ? "f" : ""));
    gameMovesLabel = GetComponentInChildren<GameMovesLabel>();
    // Only the starting amount: combo coins and the final bonus are added to it later.
    coinsAmount = LevelIncome::LevelReward();

    for (const Ref<GoalSlot>& slot : slots) slot->Object().SetActive(false);
    // The game has not started yet, so these first captions appear without animation.
    for (int index = 0; index < NumSlotsInUse(); ++index) UpdateCondition(index);

    CurrentLevel::Goals().OnWinConditionUpdate.Subscribe(this, &GameTarget::UpdateWinConditions);
    // Snowballs, carrots, honey and the like count without a picture to fly, so their slots are refreshed here.
    for (const Ref<AbstractWinCondition>& goal : CurrentLevel::Goals().WinConditions()) {
        goal->OnForceScoreUpdate.Subscribe(this, &GameTarget::RefreshUnflownSlots);
    }
    CurrentLevel::Logic().OnFreeFallFinished.OnEventRaised.Subscribe(this, &GameTarget::HandleFreeFallFinished);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, [this] { isGameStarted = true; });
}

int GameTarget::NumSlotsInUse() const {
    // This also bounds the indexes into the slots and their flags. Conditions beyond maxSlots are
    // not shown, and do not hold back the coins.
    return std::min(CurrentLevel::Goals().GetNumConditions(), WinConditionList::maxSlots);
}

void GameTarget::UpdateCondition(int index) {
    // A picture that lands late must not bring its slot back over the coin counter.
    if (isCoinShowed) return;
    const std::string numberLeft = CurrentLevel::Goals().GetNumberLeft(index);
    // Must come before Show, because it compares the new caption with the one that the slot still
    // holds.
    if (isGameStarted) AnimateCondition(index, numberLeft);
    slots[index]->Show(index, numberLeft);
}

void GameTarget::AnimateCondition(int index, const std::string& numberLeft) {
    const GoalSlot& slot = *slots[index];
    if (!CurrentLevel::Goals().IsCompleted(index)) {
        if (numberLeft != slot.text->Text()) PlayAnim(slot.Object(), ANIM_SCORE);
        return;
    }
    // The flag is set before CheckAllObjectivesCompleted is asked, so the last goal counts itself.
    // The exchange also keeps the checkmark and its animation to one time for each slot.
    if (!std::exchange(isCompleted[index], true)) {
        slot.SetChecked(true);
        PlayAnim(slot.Object(), ANIM_COMPLETED,
                 CheckAllObjectivesCompleted() ? Callback([this] { CheckShowCoins(); }) : Callback());
    }
    const Ref<AvatarAnimations> character = AvatarAnimations::Instance();
    // The last goal is left out here, since ShowCoins plays the win animation for it.
    if (character && !CheckAllObjectivesCompleted()) character->PlayObjectiveCompleteAnimation();
}

void GameTarget::UpdateWinConditions(Vec3 position, const Ref<Match3BoardPiece>& boardPiece, int index) {
    // With two slots in use, an update for index 2 has nowhere to fly and is dropped, as is one
    // for a goal already checked off.
    if (index < 0 || index >= NumSlotsInUse() || isCompleted[index]) return;
    isGameStarted ? ShowObjectiveTrail(index, position, boardPiece) : UpdateCondition(index);
}

void GameTarget::RefreshUnflownSlots() {
    for (int index = 0; index < NumSlotsInUse(); ++index) {
        if (!isCompleted[index] && picturesInFlight[index] == 0) UpdateCondition(index);
    }
}

void GameTarget::ShowObjectiveTrail(int index, Vec3 startPosition, const Ref<Match3BoardPiece>& boardPiece) {
    const WinConditionList& goals = CurrentLevel::Goals();
    const Image& imageCopy = *slots[index]->image;
    // A piece without a picture of its own flies as the slot's picture.
    const AssetRef<Sprite> ownPicture =
        goals.HasSpecialObjectiveTrailThumbnail(boardPiece) ? goals.GetObjectiveTrailThumbnail(boardPiece) : nullptr;

    const Ref<SceneObject> flyer = SceneObject::Create("ObjectiveTrailImage", Object().Parent());
    const Ref<Image> image = flyer->AddComponent<Image>();
    image->SetSprite(ownPicture ? ownPicture : imageCopy.GetSprite());
    image->SetSize(imageCopy.Size());
    image->blocksTouches = false;
    flyer->SetPosition(ToHudPlane(startPosition));

    const Ref<SceneObject> trail = Instantiate(objectifTrailPrefab, flyer);
    if (const Ref<SceneObject> extra = goals.GetExtraTrailPrefab(index)) Instantiate(extra, trail);

    // While this is above zero, RefreshUnflownSlots passes the slot by, so its number does not
    // drop ahead of the picture. With two pictures in the air, the first landing leaves 1, and the
    // slot still waits for the second.
    ++picturesInFlight[index];
    FlyTo(flyer, imageCopy.Object()).OnComplete(this, [this, index, flyer, trail] {
        --picturesInFlight[index];
        UpdateCondition(index);
        // The trail is a child of the flyer and would be destroyed with it, so it is moved out
        // first and can fade.
        LeaveTrailBehind(*trail);
        flyer->Destroy();
    });
    // The delay makes both tweens end together: by default the fade runs from 1.0 to 1.2 seconds,
    // the last part of the flight.
    Tween::On(flyer, tweenFadeTime).Alpha(tweenFadeTarget).Delay(tweenMovementTime - tweenFadeTime);
}

void GameTarget::LeaveTrailBehind(SceneObject& trail) const {
    constexpr float fadeSeconds = 1;
    trail.SetParent(Object().Parent());
    trail.SetLayer(Layers::Named("UIEffects"));
    ParticleSystemExtension::StopAndDestroyAfter(trail, fadeSeconds);
}

bool GameTarget::CheckAllObjectivesCompleted() const {
    // The flags of unused slots stay false, so they must be left out.
    return std::ranges::all_of(std::span(isCompleted).first(NumSlotsInUse()), std::identity{});
}

void GameTarget::CheckShowCoins() {
    if (CheckAllObjectivesCompleted() && !std::exchange(isCoinShowed, true)) ShowCoins();
}

void GameTarget::ShowCoins() {
    if (const Ref<AvatarAnimations> character = AvatarAnimations::Instance()) character->PlayWinAnimation();
    StartRoutine(ShowLevelCompletedBanner());
    for (const Ref<GoalSlot>& slot : slots) {
        // PlayAnim skips the slots that are hidden, so only those in use pop out and call back.
        PlayAnim(slot->Object(), ANIM_POP_OUT, [this, slot] { OnPopoutTileObjective(slot->Object()); });
    }
    UpdateCoinText();
    CurrentLevel::Goals().OnWinConditionUpdate.UnsubscribeAll(this);
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, &GameTarget::OnTileDestroyed);
}

Routine GameTarget::ShowLevelCompletedBanner() {
    const GameStateRunning& running = GameFSM::Instance()->runningState;
    Instantiate(running.effectEndGamePrefab);
    running.levelCompletedBanner->SetActive(true);
    co_await Seconds{running.levelCompletedBannerTime};
    running.levelCompletedBanner->SetActive(false);
}

void GameTarget::OnPopoutTileObjective(const SceneObject& slot) {
    // The first slot to finish hides them all, so the callbacks of the others stop here and the
    // counter pops in once.
    if (!slot.IsActiveSelf()) return;
    for (const Ref<GoalSlot>& each : slots) each->Object().SetActive(false);
    coinTarget->SetActive(true);
    PlayAnim(*coinTarget, ANIM_POP_IN);
}

void GameTarget::OnTileDestroyed(NormalTile& tile) {
    // A time bomb earns no coin, even as a trigger tile.
    if (!tile.IsTriggerTile() || dynamic_cast<TimeBombTile*>(&tile)) return;
    // The position is taken now, because the tile may be gone when the delay is over.
    CallAfter(tweenCoinDelay, [this, position = tile.WorldPosition()] { AnimateComboCoin(position); });
}

void GameTarget::AnimateComboCoin(Vec3 boardPosition) {
    ++numTriggerTilesAtWin;
    // Added when the coin sets off, while the text waits for the landing. With two coins in the
    // air, the first to land already shows the sum of both. The addition is done in 64 bits, so it
    // cannot overflow before Saturated makes it an int.
    coinsAmount = Saturated(std::int64_t{coinsAmount} + LevelIncome::ComboBonus());
    AnimateCoin(ToHudPlane(boardPosition), tweenMovementTime - tweenFadeTime, [this] { UpdateCoinText(); });
}

void GameTarget::AnimateCoin(Vec3 position, float animationAlphaDelay, Callback onReceived) {
    constexpr Vec3 somersault{360, 0, 0};
    const Ref<SceneObject> coin = QuillaryAssetBundleManager::Instance()->InstantiateAsset("GameCoin", Object());
    const Ref<GameCoinController> controller = coin->GetComponent<GameCoinController>();
    coin->SetPosition(position);

    FlyTo(coin, *coinImage)
        .LocalScale(controller->targetScale)
        .RotateBy(somersault)
        .OnComplete(this, [this, coin, onReceived] {
            coin->Destroy();
            if (onReceived) onReceived();
            PlayAnim(*coinTarget, ANIM_SCORE);
        });
    Tween::On(coin, tweenFadeTime)
        .Value(1, tweenFadeTarget, [controller](float alpha) { controller->UpdateAlpha(alpha); })
        .Delay(animationAlphaDelay);
    Sound::Post(GameConstants::SonvardEvents::CoinsPickUp);
}

void GameTarget::UpdateCoinText() const { coinText->SetText(std::to_string(coinsAmount)); }

void GameTarget::HandleFreeFallFinished() {
    const bool hasBonus = CurrentLevel::MovesLeft() > 0 || LevelIncome::CastleStars() > 0;
    hasBonus ? PlayBonus() : HandleCoinsTallyFinished();
}

void GameTarget::PlayBonus() {
    const BonusCoinsProperties& bonus = bonusCoinsProperties;
    const auto from = static_cast<float>(coinsAmount);
    // The total is final from here on, and only the text still counts. With 40 coins, 25 for moves
    // and 10 for stars, it runs from 40 to 75.
    coinsAmount =
        Saturated(std::int64_t{coinsAmount} + std::int64_t{LevelIncome::ExtraMoveBonus()} + LevelIncome::StarBonus());

    Tween::On(this, bonus.valueTextAnimationTime)
        .Value(from, static_cast<float>(coinsAmount),
               [this](float coins) { coinText->SetText(std::to_string(TruncateToInt(coins))); })
        .OnComplete(this, [this] {
            // Writes the exact total, since a float cannot hold every int above 16777216.
            UpdateCoinText();
            // The text's tween ends the tally, and does not wait for coins still in the air.
            HandleCoinsTallyFinished();
        });
    if (gameMovesLabel) {
        Tween::On(this, bonus.valueTextAnimationTime)
            .Value(static_cast<float>(CurrentLevel::MovesLeft()), 0,
                   [this](float moves) { gameMovesLabel->UpdateText(TruncateToInt(moves)); });
    }

    const auto sendCoin = [this] { AnimateCoin(movesTarget->Position(), bonusCoinsProperties.coinsAnimationTime / 2); };
    // One coin flies even if numCoins is 0. With 5 coins and a delay of 0.1, the others follow at
    // 0.1, 0.2, 0.3 and 0.4 seconds. They are for show, and change no amount.
    sendCoin();
    for (int coin = 1; coin < bonus.numCoins; ++coin) {
        CallAfter(static_cast<float>(coin) * bonus.delayBetweenCoinsCreation, sendCoin);
    }
}

void GameTarget::HandleCoinsTallyFinished() const {
    // Stored first, so that the count is in place when CoinsTallyFinished runs.
    CurrentLevel::Logic().numberTriggerTilesAtWin = numTriggerTilesAtWin;
    CurrentLevel::Logic().CoinsTallyFinished();
    if (const Ref<AvatarAnimations> character = AvatarAnimations::Instance()) character->FinishCoinCollection();
}

Vec3 GameTarget::ToHudPlane(Vec3 boardPosition) const {
    const Vec2 point = UICamera::TranslateGameToUICameraPoint(*CurrentLevel::Logic().gameCamera, boardPosition);
    // The depth comes from this object, so that flyers move in the display's own plane.
    return {point, Object().Position().z};
}

// The two axes are eased apart, which bends the flight into an arc. The answer is the tween that ends it.
Tween GameTarget::FlyTo(const Ref<SceneObject>& flyer, const SceneObject& destination) const {
    // The destination may have been shown or changed in this frame, so the layout is brought up to
    // date before its position is read.
    Widget::LayOutAll();
    const Vec3 end = destination.Position();
    Tween::On(flyer, tweenMovementTime).PositionAxis(1, end.y).Eased(Ease::OutCubic);
    // Halfway through the time, the flyer has covered 87.5% of its way in y but only 12.5% in x.
    // Both tweens last equally long, so a callback on this one runs at the landing.
    return Tween::On(flyer, tweenMovementTime).PositionAxis(0, end.x).Eased(Ease::InCubic);
}

void GameTarget::PlayAnim(const SceneObject& object, std::string_view stateName, Callback onFinished) {
    const Ref<Animator> animator = object.GetComponent<Animator>();
    // Nothing plays here and onFinished is never called, so a step that hangs on the callback
    // needs an active object with an animator.
    if (!animator || !object.IsActive()) return;
    animator->Play(stateName);
    if (onFinished) StartRoutine(AfterCurrentState(animator, std::move(onFinished)));
}
