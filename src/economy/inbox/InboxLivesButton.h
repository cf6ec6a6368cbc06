#pragma once

#include "economy/inbox/InboxManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// One row of the inbox, with the button that uses its gift.
class InboxLivesButton : public Component {
public:
    static void Describe(TypeBuilder<InboxLivesButton>& type);

    Event<> OnUseLives;

    void SetData(const InboxRowData& row, int position);
    /// A gift that would be wasted stays in the inbox.
    void OnClickUse();
    void RemoveFromInbox();

private:
    void UseLife();
    void UseInfiniteLives();

    Ref<Label> titleText;
    Ref<Image> livesImage;
    AssetRef<Sprite> livesSprite;
    AssetRef<Sprite> infiniteLivesSprite;
    Ref<Label> imageSubtext;

    InboxRowData data;
    int index = 0;
};
