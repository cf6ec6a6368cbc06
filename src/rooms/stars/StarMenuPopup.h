#pragma once

#include "rooms/stars/StarRewardUIGroup.h"
#include "ui/popups/MessagePopup.h"

/// Tells how much beauty the room's next star needs and what it pays, or how to win back a star that was lost.
class StarMenuPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<StarMenuPopup>& type);
    static int GetBeautyToNext();

    void Initialize(bool isProgressMenu);
    void OnCloseClick() { Close(); }
    void Close() override;

private:
    Ref<SceneObject> rewardGroup;
    Ref<SceneObject> spacing;
    Ref<LocalizationGlyphane> textReachStar;
    Ref<LocalizationGlyphane> textCoinPerLevel;
    Ref<StarRewardUIGroup> starRewardUIGroup;
};

void ShowStarMenuPopup(bool isProgressMenu);
