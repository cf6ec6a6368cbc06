/*
 * Builds one button for each usable gift when the popup starts, and closes the popup once a gift
 * is used. Each button gets a row and its position in the list that `InboxManager` holds, so the
 * positions are valid only while that list is unchanged.
 */
#include "economy/inbox/InboxPopup.h"

#include "content/QuillaryAssetBundleManager.h"
#include "economy/inbox/InboxLivesButton.h"
#include "ui/flow/FlowButtonManager.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(InboxPopup, MessagePopup);

void InboxPopup::Describe(TypeBuilder<InboxPopup>& type) {
    type.Field("inboxMessageLayout", &InboxPopup::inboxMessageLayout);
}

void InboxPopup::OnStart() {
    MessagePopup::OnStart();
    const auto rowTemplate = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>("InboxLivesButton");
    const std::vector<InboxRowData>& rows = InboxManager::Instance()->InboxData().Value();
    // Counting down puts the last row first: three rows give 2, 1, 0. An empty list starts at -1
    // and skips the loop.
    for (int index = static_cast<int>(rows.size()) - 1; index >= 0; --index) {
        const InboxRowData& row = rows[index];
        // The type was cast from a saved number, so it may match no enumerator.
        if (row.type != InboxRowData::Type::Life && row.type != InboxRowData::Type::InfiniteLives) continue;
        const auto button = Instantiate(rowTemplate, inboxMessageLayout)->GetComponent<InboxLivesButton>();
        button->SetData(row, index);
        button->OnUseLives.Subscribe(this, &InboxPopup::OnGiftUsed);
    }
}

// The other rows' positions are out of date now, so the list must not stay open.
void InboxPopup::OnGiftUsed() {
    Close();
    if (FlowButtonManager::Exists()) FlowButtonManager::Instance()->InitLayout();
}

void ShowInboxPopup() {
    QuillaryPopupManager::Instance()->Enqueue(QuillaryPopupManager::PopupAction::Type::InboxPopup,
                                              {"InboxPopup", AnalyticModuleBase::Location::Inbox, false},
                                              [](MessagePopup&) {});
}
