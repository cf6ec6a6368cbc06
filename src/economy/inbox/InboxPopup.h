#pragma once

#include "ui/popups/MessagePopup.h"

/// Lists the inbox's gifts, the newest first.
class InboxPopup : public MessagePopup {
public:
    static void Describe(TypeBuilder<InboxPopup>& type);

private:
    void OnStart() override;
    void OnGiftUsed();

    Ref<SceneObject> inboxMessageLayout;
};

/// Queued.
void ShowInboxPopup();
