#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/MessagePopup.h"

/// Announces a room that the stars have opened, with its door and whoever lives behind it.
class NewRoomUnlockedPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<NewRoomUnlockedPopup>& type);

    void SetRoomIndex(int roomIndex);
    void SetCharacter(int roomIndex);

private:
    void OnWake() override { StartRoutine(RevealContent()); }
    void OnDestroy() override;
    Routine RevealContent();

    Ref<Image> doorImage;
    Ref<Image> charImage;
    Ref<Label> characterNameText;
    Ref<LocalizationGlyphane> unlockText;
    /// Shown a moment after the rest.
    std::vector<Ref<SceneObject>> popupContent;
    /// By room index.
    std::vector<AssetRef<Sprite>> doorSprites;
    /// From the second room on.
    std::vector<AssetRef<Sprite>> charSprites;
};

/// It waits its turn in the popup queue.
void ShowNewRoomUnlockedPopup(int roomIndex, Callback onOk, Callback onCancel);
