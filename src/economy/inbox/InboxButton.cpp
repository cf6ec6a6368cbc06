/*
 * Opens the inbox popup on a click; its activation check also writes the current number of
 * messages to the label before answering whether the inbox can be shown.
 */
#include "economy/inbox/InboxButton.h"

#include "economy/inbox/InboxManager.h"
#include "economy/inbox/InboxPopup.h"

REGISTER_TYPE(InboxButton, FlowButton);

void InboxButton::Describe(TypeBuilder<InboxButton>& type) {
    type.Field("messageCountText", &InboxButton::messageCountText).Method("OnClick", &InboxButton::OnClick);
}

bool InboxButton::IsActivated() const {
    messageCountText->SetText(std::to_string(InboxManager::Instance()->InboxData().Value().size()));
    return InboxManager::CanShowInbox();
}

void InboxButton::OnClick() { ShowInboxPopup(); }
