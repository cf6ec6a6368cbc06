/*
 * Covers the room with a scratchable copy of a picture and fades it by the time spent rubbing, not
 * by the area cleared. OnStart picks one of three ways in: already dusted, no timer, or a full
 * scrub. After that OnFrame turns the touch into holes, sound and fading. Every ending goes
 * through imageAlpha: whoever sets it to 0 leaves the rest to CheckForCompletion, which reveals
 * the room and switches the object off.
 */
#include "rooms/reveal/Scrubber.h"

#include "config/SonvardEvents.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "rooms/camera/ZoomOnPoint.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "rooms/reveal/RoomReveal.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"

namespace Scrubber {

REGISTER_TYPE(Scrubber, Component);

namespace {

// Both brushes rely on a bitmap ignoring what is written outside it.

void BrushSquare(Bitmap& pixels, Vec2 center, float side) {
    // The conversion to whole pixels drops the fraction, and the far edge is left out: centre 10.5
    // with side 5 clears 8 to 12. Only alpha changes, so the colour under the hole stays.
    const glm::ivec2 from(center - side / 2);
    const glm::ivec2 to(center + side / 2);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            Pixel pixel = pixels.Get(x, y);
            pixel.a = 0;
            pixels.Set(x, y, pixel);
        }
    }
}

void BrushDisc(Bitmap& pixels, glm::ivec2 center, int radius) {
    for (int across = -radius; across <= radius; ++across) {
        // Half the height of this column of the disc, rounded up. With radius 5, the column 3 away
        // from the centre reaches 4 up and 4 down, so 9 pixels are cleared.
        const int reach = static_cast<int>(std::ceil(std::sqrt(radius * radius - across * across)));
        for (int up = -reach; up <= reach; ++up) pixels.Set(center.x + across, center.y + up, Pixel{});
    }
}

void ReportFirstLevelStep(const std::string& step) {
    if (GameManager::Instance()->Level() == 1) AnalyticManager::Instance()->LogFunnelStep(step, 1);
}

}  // namespace

void Scrubber::Describe(TypeBuilder<Scrubber>& type) {
    type.Field("texture", &Scrubber::texture)
        .Field("brushDiameter", &Scrubber::brushDiameter)
        .Field("accumulateFade", &Scrubber::accumulateFade)
        .Field("fadeDropOff", &Scrubber::fadeDropOff)
        .Field("useSquareBrush", &Scrubber::useSquareBrush)
        .Field("useRoundBush", &Scrubber::useRoundBush)
        .Field("spriteImage", &Scrubber::spriteImage);
}

void Scrubber::OnStart() {
    if (!spriteImage) spriteImage = GetComponent<Image>();
    const int milliseconds = ConfigManager::General().GetInt("FROST_TIMER");
    timeToScrub = milliseconds / 1000.0f;

    if (GameManager::Instance()->IsRoomDusted()) {
        imageAlpha = 0;
        // The room was revealed earlier, so the cover goes without placing the character or
        // reporting anything again.
        CheckForCompletion(true);
    } else if (milliseconds <= 0) {
        FadePicture(0);
        // With no time to scrub, the picture is made invisible at once but the reveal waits for
        // the scene's focus event. Until then imageAlpha stays 1, so OnFrame does not complete it
        // early.
        GameContext::Instance()->SceneFocusEvent.Subscribe(this, &Scrubber::SkipScrubbing);
    } else {
        ResetScrubber();
        TutorialHooks::Current().OnTrigger(TriggerHookType::DustOnScreen);
        ReportFirstLevelStep("4_Deco_Defrost_started");
    }
}

void Scrubber::ResetScrubber() {
    isComplete = false;
    timeScrubbing = 0;
    imageAlpha = 1;
    spriteImage->color = Colors::white;
    if (!texture) return Log::Warning("Missing texture!!!");

    // Scratching edits pixels, so it works on a new texture and leaves the shared asset whole for
    // the next reset.
    textureInstance = Texture::Create(texture->GetTexture()->Pixels());
    spriteImage->SetSprite(Sprite::Create(textureInstance, {0, 0}));
}

void Scrubber::OnFrame() {
    if (isComplete) return;
    if (const Touch* touch = OwnTouch()) {
        Scratch(touch->position);
        RoomReveal::SoundWiping(Object());
    } else {
        Sound::Stop(GameConstants::SonvardEvents::DustingSfx, Object());
    }
    // Checked with or without a touch, because DebugComplete only sets imageAlpha and relies on
    // the next frame to finish.
    CheckForCompletion(false);
}

const Touch* Scrubber::OwnTouch() const {
    // The pointer is the first finger that is not a stand-in; one that a popup or a button took rubs nothing.
    const std::span<const Touch> touches = Input::Touches();
    const auto first = std::ranges::find(touches, false, &Touch::standIn);
    return first != touches.end() && Pointer::LandedWithin(*first, Object()) ? &*first : nullptr;
}

void Scrubber::Scratch(Vec2 screenPoint) {
    if (!textureInstance || !Pointer::WidgetAt(screenPoint)) return;
    // Scales by share of the screen: a touch halfway across lands halfway across the texture,
    // whatever the two sizes are. The square brush wins if both are switched on.
    const Vec2 point = screenPoint / Screen::Size() * Vec2(textureInstance->Width(), textureInstance->Height());
    if (useSquareBrush) {
        BrushSquare(textureInstance->Edit(), point, brushDiameter);
    } else if (useRoundBush) {
        BrushDisc(textureInstance->Edit(), point, static_cast<int>(brushDiameter));
    }
    if (accumulateFade) Thaw();
}

void Scrubber::Thaw() {
    timeScrubbing += Time::Delta();
    // With 5 seconds to scrub and a drop-off of 0.1, 4 seconds of rubbing leave alpha 0.2, and
    // just past 4.5 seconds it jumps to 0. The jump also catches values below zero, and it gives
    // CheckForCompletion the exact 0 that it compares with.
    imageAlpha = 1 - timeScrubbing / timeToScrub;
    if (imageAlpha < fadeDropOff) imageAlpha = 0;
    FadePicture(imageAlpha);
}

void Scrubber::FadePicture(float alpha) { spriteImage->color.a = alpha; }

void Scrubber::SkipScrubbing() {
    // Unsubscribes itself so that a later focus event cannot reveal the room a second time.
    GameContext::Instance()->SceneFocusEvent.Unsubscribe(this, &Scrubber::SkipScrubbing);
    imageAlpha = 0;
    CheckForCompletion(false);
}

void Scrubber::CheckForCompletion(bool skipCallback) {
    if (imageAlpha != 0) return;
    // Set before the reveal; from here on OnFrame returns at once.
    isComplete = true;
    if (!skipCallback) Reveal();
    Object().SetActive(false);
}

void Scrubber::Reveal() {
    GameManager& game = *GameManager::Instance();
    game.DustRoom();
    ReportFirstLevelStep("5_Deco_Defrost_completed");
    ReportFirstLevelStep("6_Deco_Room_1_Character_Appear");

    for (const Ref<PlaceableBuildingV2>& newcomer : RoomReveal::PlaceRoomCharacter()) {
        if (const Ref<ZoomOnPoint> zoomer = FindComponent<ZoomOnPoint>()) zoomer->FirstTimePlayerIntroduce();
        TutorialHooks::Current().OnTrigger(TriggerHookType::UnlockCharacter);
        // Room indices start at 0, so 1 is the second room, as the step's name has it.
        if (game.CurrentRoomIndex() == 1) {
            AnalyticManager::Instance()->LogFunnelStep("136_Deco_Room_2_Character_Appear", game.Level());
        }
        if (game.Level() > 1) RoomReveal::QueueOpeningStory(*newcomer);
    }
    // Saved after the loop, and also when the room has no character, so the dusted room is kept
    // either way.
    game.SavePlayerPrefs();
    TutorialHooks::Current().ShowNextStep(TutorialId::Dust);
}

}  // namespace Scrubber
