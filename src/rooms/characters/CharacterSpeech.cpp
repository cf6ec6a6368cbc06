/*
 * Shows one character event at a time as a speech or thought bubble above its actor. ShowEvent
 * stores the event and its actor, fills the bubble that suits the event's type, starts the
 * animations and places the bubble. UpdateBubblePosition works from that stored state and closes
 * the bubble once the actor or the event is gone. Closing goes through HideBubble, which clears
 * the state and then reports the end of the event.
 */
#include "config/SonvardEvents.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/Label.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/characters/ThoughtBubbleController.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "ui/UICamera.h"

namespace {

/// The point nearest to the given one at which all of the bubble is on the screen.
Vec2 KeptOnScreen(const Widget& bubble, Vec2 point) {
    const Vec2 size = bubble.ScreenRect().Size();
    const Vec2 lowest = size * bubble.Pivot();
    // On each axis the pivot may lie between these bounds: a bubble 200 wide with pivot 0.5 on a
    // screen 1000 wide is kept from 100 to 900.
    return glm::clamp(point, lowest, Screen::Size() - size + lowest);
}

}  // namespace

void CharacterManager::ShowEvent(const EventPtr& event) {
    currentEvent = event;
    currentActor = event->actor;
    currentActorBuildable = currentActor->GetComponent<PlaceableBuildingV2>();
    eventTimer = event->GetEventTime();
    speechBubbleShowing = true;

    // A forced event may break in on another.
    HideBubbleObjects();
    if (event->type == EventTypes::NEW_ITEM_UNLOCK_HINT) {
        // Must come before ShowItemImage, which may hide the bubble again at once for want of a
        // picture; in the other order an empty bubble would stay up.
        thoughtBubble->Object().SetActive(true);
        thoughtBubble->ShowItemImage(event->itemPrefabId);
    } else {
        ShowSpeech(event->line);
    }
    Sound::Post(GameConstants::SonvardEvents::DialogPopUp);
    AnimateActors(*event);
    UpdateBubblePosition();
}

void CharacterManager::AnimateActors(const CharacterEvent& event) {
    // An event with a story step brings its own animations, and the second actor is optional; any
    // other event animates its actor alone.
    if (const StoryStep* step = event.NextStep()) {
        event.actor->PlayAnimation(step->anim1);
        if (event.actor2) event.actor2->PlayAnimation(step->anim2);
    } else {
        const bool isGreeting = event.type == EventTypes::LOG_BACK;
        event.actor->PlayAnimation(isGreeting ? Character::Anims::Greeting : Character::Anims::Talking);
    }
}

void CharacterManager::ShowSpeech(const std::string& line) {
    speechBubbleText->SetText(line);
    speechBubble->SetActive(true);
}

void CharacterManager::TestSpeech() {
    if (!speechBubble) return;
    ShowSpeech("Well hello there!");
    UpdateBubblePosition();
}

void CharacterManager::UpdateBubblePosition() {
    if (!currentActor || !currentEvent) return HideBubble();

    Vec3 anchor = currentActor->Object().Position();
    anchor.y = currentActorBuildable->Top();
    if (speechBubbleOffsetInWorldSpace) anchor.y += yOffset * GameManager::GlobalScale().y;

    const bool isThought = currentEvent->type == EventTypes::NEW_ITEM_UNLOCK_HINT;
    // The choice must match the one in ShowEvent, or the hidden bubble would be moved and the
    // visible one left behind.
    const Widget& bubble = *(isThought ? thoughtBubble->Object() : *speechBubble).GetComponent<Widget>();
    const Vec2 point = KeptOnScreen(bubble, Camera::Main()->WorldToScreen(anchor));
    bubble.Object().SetPosition(UICamera::TranslateScreenToCameraUIPoint(bubble, point));
}

void CharacterManager::HideBubbleObjects() {
    if (speechBubble) speechBubble->SetActive(false);
    if (thoughtBubble) thoughtBubble->Object().SetActive(false);
}

void CharacterManager::HideBubble() {
    HideBubbleObjects();
    // The local copy keeps the event at hand after the state is cleared. Clearing comes before
    // onDone, so a callback that shows another event does not have its state wiped. While a
    // further step remains, onDone is held back.
    const EventPtr event = currentEvent;
    ClearCurrentEventState();
    if (event && !event->HasNextStep() && event->onDone) event->onDone();
}

void CharacterManager::HideBubble(const Character& character) {
    // Closes the bubble just for the character who is the event's first actor; a listener's call
    // changes nothing.
    if (speechBubble && currentEvent && currentEvent->actor.Get() == &character) HideBubble();
}

void CharacterManager::ClearCurrentEventState() {
    speechBubbleShowing = false;
    currentEvent = nullptr;
    currentActor = nullptr;
    currentActorBuildable = nullptr;
}
