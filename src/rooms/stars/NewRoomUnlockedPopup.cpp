/*
 * Queues the popup for a newly opened room and fills it when its turn comes. The queue's callback
 * sets the room and character and subscribes the caller's callbacks, while RevealContent holds
 * back part of the content for a moment. CharacterManager's isShowingPopup is raised in that
 * callback and lowered in OnDestroy.
 */
#include "rooms/stars/NewRoomUnlockedPopup.h"

#include "economy/GameManager.h"
#include "rooms/characters/CharacterManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(NewRoomUnlockedPopup, MessagePopup);

namespace {

constexpr float contentDelay = 0.3f;

// An index outside the list leaves the image with the sprite it has.
void ShowIfListed(Image& image, const std::vector<AssetRef<Sprite>>& sprites, int index) {
    if (index >= 0 && index < std::ssize(sprites)) image.SetSprite(sprites[index]);
}

}  // namespace

void NewRoomUnlockedPopup::Describe(TypeBuilder<NewRoomUnlockedPopup>& type) {
    type.Field("doorImage", &NewRoomUnlockedPopup::doorImage);
    type.Field("charImage", &NewRoomUnlockedPopup::charImage);
    type.Field("characterNameText", &NewRoomUnlockedPopup::characterNameText);
    type.Field("unlockText", &NewRoomUnlockedPopup::unlockText);
    type.Field("popupContent", &NewRoomUnlockedPopup::popupContent);
    type.Field("doorSprites", &NewRoomUnlockedPopup::doorSprites);
    type.Field("charSprites", &NewRoomUnlockedPopup::charSprites);
}

void NewRoomUnlockedPopup::SetRoomIndex(int roomIndex) {
    const Ref<GameManager> game = GameManager::Instance();
    ShowIfListed(*doorImage, doorSprites, roomIndex);
    unlockText->SetTextKey("MENU_NEW_ROOM_UNLOCKED", game->Rooms().totalStars);
    // The room index must be valid here, as at() throws otherwise.
    messageText->SetTextKey(game->RoomScenes().at(roomIndex) + "_NAME");
}

void NewRoomUnlockedPopup::SetCharacter(int roomIndex) {
    const Ref<GameManager> game = GameManager::Instance();
    // The list starts at the second room: room 1 uses sprite 0, while room 0 gives -1 and is
    // skipped.
    ShowIfListed(*charImage, charSprites, roomIndex - 1);
    const auto resident = game->SceneCharacters().find(game->RoomScenes().at(roomIndex));
    // A room with no character listed leaves the name label unchanged.
    if (resident == game->SceneCharacters().end()) return;
    characterNameText->SetText(Localization::GetString(resident->second.prefabID + "_name"));
}

void NewRoomUnlockedPopup::OnDestroy() {
    // The manager may already be gone when the popup is destroyed, so its existence is checked
    // first.
    if (CharacterManager::Exists()) CharacterManager::Instance()->isShowingPopup = false;
}

Routine NewRoomUnlockedPopup::RevealContent() {
    for (const Ref<SceneObject>& part : popupContent) part->SetActive(false);
    co_await Seconds{contentDelay};
    for (const Ref<SceneObject>& part : popupContent) part->SetActive(true);
}

void ShowNewRoomUnlockedPopup(int roomIndex, Callback onOk, Callback onCancel) {
    const PopupRecipe recipe{.templateName = "NewRoomUnlockedPopup3d",
                             .pageView = GameManager::Location::NewRoomUnlocked,
                             .onPopupCamera = false};
    QuillaryPopupManager::Instance()->Enqueue<NewRoomUnlockedPopup>(
        QuillaryPopupManager::PopupAction::Type::RoomUnlocked, recipe, [=](NewRoomUnlockedPopup& popup) {
            // Set when the popup is filled, not when it is queued, so waiting in the queue doesn't
            // count as showing.
            CharacterManager::Instance()->isShowingPopup = true;
            popup.SetRoomIndex(roomIndex);
            popup.SetCharacter(roomIndex);
            popup.onOk.Subscribe(onOk);
            popup.onCancel.Subscribe(onCancel);
        });
}
