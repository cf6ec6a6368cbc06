// The popup manager's own Show operations: those whose popups need nothing of the player state.
#include "engine/assets/LoadedAsset.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/popups/CoppaPopup.h"
#include "ui/popups/QuillaryPopupManager.h"
#include "ui/popups/QuitPopup.h"
#include "ui/popups/RoomSettingsPopup.h"
#include "ui/popups/TooltipPopup.h"
#include "ui/popups/TutorialMessagePopup.h"

namespace {

using TextKey = QuillaryPopupManager::Key;

// Shared by the plain message, the notification prompt and the reset popup, which differ in what
// they fill in.
constexpr char messageTemplate[] = "MessagePopup";

// Needs a template that has all three labels. Popups that keep some of their template's texts set
// their labels directly instead.
void SetTexts(MessagePopup& popup, const TextKey& title, const TextKey& message, const TextKey& button) {
    popup.titleText->SetTextKey(title);
    popup.messageText->SetTextKey(message);
    popup.okText->SetTextKey(button);
}

// With a cancel choice, onOk runs for OK alone. Without one it hangs on onClose, so it runs
// however the popup goes away, back button included. onCancel is subscribed in both cases, because
// the back button raises it even while the cancel button is hidden.
void SetAnswers(MessagePopup& popup, Callback onOk, bool canCancel, Callback onCancel) {
    (canCancel ? popup.onOk : popup.onClose).Subscribe(std::move(onOk));
    popup.cancelButton->Object().SetActive(canCancel);
    popup.onCancel.Subscribe(std::move(onCancel));
}

/// Green would invite the player to press it.
void PaintRed(const Button& button) {
    // Serves as a model to copy from and is not placed in the scene. The sprite and the label
    // style are taken over, while the button keeps its own text and handlers.
    const Ref<SceneObject> model = LoadByName<SceneObject>("RedButton");
    button.GetComponent<Image>()->SetSprite(model->GetComponent<Image>()->GetSprite());
    button.GetComponentInChildren<Label>()->SetStyle(model->GetComponentInChildren<Label>()->Style());
}

}  // namespace

void QuillaryPopupManager::ShowNotificationPromptPopup(TextKey title, TextKey text, TextKey okButton,
                                                       TextKey cancelButton, Callback onOk, Callback onCancel) {
    // The popup may be built after this function has returned, so the lambda holds copies of the
    // texts and callbacks.
    Enqueue(PopupAction::Type::Notifications, {messageTemplate, Location::NotificationPrompt},
            [=](MessagePopup& popup) {
                SetTexts(popup, title, text, okButton);
                popup.cancelText->SetTextKey(cancelButton);
                // The captured callbacks are const inside the lambda, so they are copied into the
                // popup and remain in the stored action.
                SetAnswers(popup, onOk, true, onCancel);
            });
}

void QuillaryPopupManager::ShowDeferredDownloadPopup(TextKey title, TextKey message, TextKey button, Callback onClose) {
    const PopupRecipe recipe{"DeferredDowloadsPopup", Location::DeferredDownload};
    Enqueue(PopupAction::Type::DeferredDownload, recipe, [=, this](MessagePopup& popup) {
        SetTexts(popup, title, message, button);
        popup.onClose.Subscribe(onClose);
        // Closing this popup also runs ClearQueue, the handler that OnStart ties to scene loading.
        popup.onClose.Subscribe(this, &QuillaryPopupManager::ClearQueue);
    });
}

void QuillaryPopupManager::ShowInfiniteLivesChurnersPopup(int hours, Callback onClose) {
    // Turning onPopupCamera off makes CreateWith skip SetUICamera, so the canvas keeps the camera
    // settings of its template.
    const PopupRecipe recipe{.templateName = "InfiniteLivesChurnersPopup", .onPopupCamera = false};
    Enqueue(PopupAction::Type::HappyHourPopup, recipe, [=](MessagePopup& popup) {
        // The wording comes from the template, and the same number of hours goes into both texts.
        popup.titleText->FormatText(hours);
        popup.messageText->FormatText(hours);
        popup.onClose.Subscribe(onClose);
    });
}

void QuillaryPopupManager::ShowMessagePopup(TextKey title, TextKey message, TextKey button, Callback onOk,
                                            bool canCancel, Callback onCancel) {
    // Created at once and not queued, which is why the callbacks can be moved into the popup
    // below.
    const Ref<MessagePopup> popup = Create({messageTemplate});
    // When no popup could be made, neither callback will run.
    if (!popup) return;
    // A message without a title loses its whole header, not just the words in it.
    if (!title) popup->header->SetActive(false);
    SetTexts(*popup, title, message, button);
    SetAnswers(*popup, std::move(onOk), canCancel, std::move(onCancel));
}

// Wires its answers as ShowMessagePopup does, but leaves the header in place even when the title
// is empty.
void QuillaryPopupManager::ShowScrollingMessagePopup(TextKey title, TextKey message, TextKey button, Callback onOk,
                                                     bool canCancel, Callback onCancel) {
    const Ref<MessagePopup> popup = Create({"ScrollingMessagePopup"});
    if (!popup) return;
    SetTexts(*popup, title, message, button);
    SetAnswers(*popup, std::move(onOk), canCancel, std::move(onCancel));
}

void QuillaryPopupManager::ShowNotEnoughCoinsPopup(Callback onOk, Callback onCancel) {
    const Ref<MessagePopup> popup =
        Create({.templateName = "NotEnoughCoinsPopup", .pageView = Location::NotEnoughCoins, .onPopupCamera = false});
    if (!popup) return;
    // Tied to OK alone, so the back button or a direct Close does not count as consent.
    popup->onOk.Subscribe(std::move(onOk));
    popup->onCancel.Subscribe(std::move(onCancel));
}

// Takes no callbacks; the answers just close the popup.
void QuillaryPopupManager::ShowLivesFullPopup(TextKey message) {
    const Ref<MessagePopup> popup =
        Create({.templateName = "LivesFullPopup", .pageView = Location::LivesFull, .onPopupCamera = false});
    if (popup) popup->messageText->SetTextKey(std::move(message));
}

void QuillaryPopupManager::ShowCoppaPopup(std::function<void(int age)> onSubmitAge, Callback onCancel) {
    const Ref<CoppaPopup> popup = Create<CoppaPopup>({"CoppaPopup", Location::CoppaPopup});
    if (!popup) return;
    // The age arrives through its own event, which CoppaPopup raises before it answers OK. Leaving
    // by the back button reaches onCancel instead.
    popup->onSubmitAge.Subscribe(std::move(onSubmitAge));
    popup->onCancel.Subscribe(std::move(onCancel));
}

void QuillaryPopupManager::ShowQuitPopup(bool doesBackQuit) {
    const Ref<QuitPopup> popup = Create<QuitPopup>({"QuitPopup", Location::QuitPopup});
    if (popup) popup->doesBackQuit = doesBackQuit;
}

void QuillaryPopupManager::ShowRoomSettingsPopup() {
    const Ref<RoomSettingsPopup> popup = Create<RoomSettingsPopup>({"RoomSettingsPopup", Location::RoomSettings});
    if (popup) popup->UpdateValues();
}

void QuillaryPopupManager::ShowResetSaveGamePopup() {
    const Ref<MessagePopup> popup = Create({messageTemplate, Location::ResetSaveGame});
    if (!popup) return;
    // Literal text, not a localisation key as in SetTexts.
    popup->okButton->GetComponentInChildren<Label>()->SetText("Reset");
    PaintRed(*popup->okButton);
    // The lambda captures nothing, so OnResetConfirmed has to stay static. Cancel and back close
    // the popup without raising it.
    popup->onOk.Subscribe([] { OnResetConfirmed.Raise(); });
}

void QuillaryPopupManager::ShowHelpLoop() {
    Create({.templateName = "HelpLoopPanel", .pageView = Location::HelpLoop, .onPopupCamera = false});
}

void QuillaryPopupManager::ShowTooltipPopup(TextKey text, Vec2 position) {
    const Ref<TooltipPopup> tooltip = Create<TooltipPopup>({"TooltipPopup"});
    if (!tooltip) return;
    tooltip->messageText->SetTextKey(std::move(text));
    tooltip->PointAt(position);
}

// Gives the tooltip to the caller, or an empty reference when it could not be made.
Ref<TooltipPopup> QuillaryPopupManager::ShowInfiniteLiveTooltip() {
    return Create<TooltipPopup>(
        {.templateName = "InfiniteLivesTooltip", .pageView = Location::InfiniteLiveTooltip, .onPopupCamera = false});
}

Ref<SceneObject> QuillaryPopupManager::ShowTutorialMessagePopup(const std::string& text, float offsetX, float offsetY,
                                                                Callback onClick) {
    const Ref<TutorialMessagePopup> bubble = Create<TutorialMessagePopup>({.templateName = "TutorialMessagePopup"});
    if (!bubble) return nullptr;
    bubble->contentText->SetText(text);
    const Vec3 scale = bubble->Object().LocalScale();
    const Vec3 at = bubble->popup->LocalPosition();
    // The offsets are divided by the bubble's scale so that they keep their size once that scale
    // applies: at a scale of 0.5, an offset of 10 is stored as 20. The scale must not be 0 in x or
    // y.
    bubble->popup->SetLocalPosition({at.x + offsetX / scale.x, at.y + offsetY / scale.y, at.z});
    // Assigned rather than subscribed, so the bubble holds a single click callback.
    bubble->onClick = std::move(onClick);
    // Returns the whole bubble, not the inner part that was moved.
    return &bubble->Object();
}
