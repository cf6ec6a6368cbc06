/*
 * Shows the picture of a wished item and passes the wish on when the bubble is clicked.
 * ShowItemImage remembers the item and asks for its sprite, which arrives through a callback; the
 * bubble hides itself if there is no picture. A click raises OnItemWished with the item remembered
 * last.
 */
#include "rooms/characters/ThoughtBubbleController.h"

#include "economy/rooms/ItemSpriteManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "rooms/RoomManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(ThoughtBubbleController, Component);

void ThoughtBubbleController::Describe(TypeBuilder<ThoughtBubbleController>& type) {
    type.Field("thoughtBubbleImage", &ThoughtBubbleController::thoughtBubbleImage)
        .Method("OnThoughtBubbleClicked", &ThoughtBubbleController::OnThoughtBubbleClicked);
}

void ThoughtBubbleController::ShowItemImage(const std::string& prefabId) {
    itemPrefabId = prefabId;
    // The sprite manager never answers for an item without a picture.
    if (!ItemSpriteManager::Contains(prefabId)) return HideForWantOfPicture();

    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before touching any member.
    ItemSpriteManager::Instance()->GetSpriteAsync(prefabId, [self = Ref(this)](const AssetRef<Sprite>& sprite) {
        if (!self) return;
        if (!sprite || !self->thoughtBubbleImage) return self->HideForWantOfPicture();
        self->thoughtBubbleImage->SetSprite(sprite);
        // The first wish that the player sees is the one the lessons of wishes point at.
        TutorialHooks::Current().StartTutorial(TutorialId::ReceiveCharacterMission);
    });
}

void ThoughtBubbleController::HideForWantOfPicture() {
    Log::Warning("[ThoughtBubbleController] No item sprite found for prefabID: {}", itemPrefabId);
    Object().SetActive(false);
}

void ThoughtBubbleController::OnThoughtBubbleClicked() {
    BuildingPlacementV2& editor = *BuildingPlacementV2::Instance();
    // An object still being edited is deselected before the wish is announced, so listeners start
    // with no building selected by the editor.
    if (editor.IsEditingObject()) {
        RoomManager::Instance()->EnableShopButton();
        editor.DeselectBuilding();
    }
    OnItemWished.Raise(itemPrefabId);
}
