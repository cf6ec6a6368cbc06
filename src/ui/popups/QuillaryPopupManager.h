#pragma once

#include <deque>

#include "engine/render/Camera.h"
#include "services/analytics/AnalyticModuleBase.h"
#include "ui/popups/MessagePopup.h"

class TooltipPopup;

/// What a popup is made from.
struct PopupRecipe {
    /// In the bundle "popup".
    std::string templateName;
    std::optional<AnalyticModuleBase::Location> pageView = {};
    bool onPopupCamera = true;
};

/// Creates the popups, and queues those that come unasked so that they show one at a time.
/// A higher module's popup has its `Show…` function beside it, written over `Create` or `Enqueue`.
class QuillaryPopupManager : public SingletonBehaviour<QuillaryPopupManager> {
public:
    using Location = AnalyticModuleBase::Location;
    /// No key at all hides the text.
    using Key = LocalizationGlyphane::Key;

    /// A waiting request. Its type says only what counts as the same request: the queue is first in, first out.
    struct PopupAction {
        // clang-format off
        enum class Type {
            Notifications, DeferredDownload, RoomUnlocked, DailyRewards, Changelog, EOCTimeUp, EOCTimeWarning,
            SocialReward_UNUSED, SpecialOffer, CustomOffer, InboxPopup, HappyHourPopup, CalendarRewards, RewardReceived,
            EventTimeUp, MailMessage, EventKeyCollection
        };
        // clang-format on

        Callback action;
        Type type;
    };

    /// The player has agreed to start the game over.
    static inline Event<> OnResetConfirmed;

    static void Describe(TypeBuilder<QuillaryPopupManager>& type);

    /// Shows a popup at once. Empty, with an error logged, if there is no such template with a `T`.
    template <class T = MessagePopup>
    Ref<T> Create(const PopupRecipe& recipe) {
        return CreateWith(recipe, SceneObject::IsA<T>).template As<T>();
    }
    /// Shows a popup when its turn comes. `setUp` fills it then; its closing brings on the next.
    template <class T = MessagePopup>
    void Enqueue(PopupAction::Type type, const PopupRecipe& recipe,
                 std::function<void(std::type_identity_t<T>&)> setUp) {
        if (CheckQueuePopup([=, this] { Enqueue<T>(type, recipe, setUp); }, type)) return;
        const Ref<T> popup = Create<T>(recipe);
        if (!popup) {
            ShowNextPopup();
            return;
        }
        Guarded("a popup's set-up", this, [&] { setUp(*popup); });
        popup->onClose.Subscribe(this, &QuillaryPopupManager::ShowNextPopup);
    }

    /// True when the request has to wait. One of the type that is on screen never does; the first waits while a
    /// lesson runs, since the lesson's bubble and the popup would hide each other.
    bool CheckQueuePopup(Callback action, PopupAction::Type type);
    void ShowNextPopup();
    /// The one on screen counts.
    bool HasQueuedPopups() const { return !queuedPopup.empty(); }
    /// Whether the first of the queue is on screen, rather than waiting for a lesson to end.
    bool IsQueuedPopupOnScreen() const { return headOnScreen; }
    void SetUICamera(const SceneObject& popup) const;

    // These wait their turn behind a popup on screen.
    void ShowNotificationPromptPopup(Key title, Key text, Key okButton, Key cancelButton, Callback onOk,
                                     Callback onCancel);
    /// Whatever waits behind it is dropped.
    void ShowDeferredDownloadPopup(Key title, Key message, Key button, Callback onClose = {});
    void ShowInfiniteLivesChurnersPopup(int hours, Callback onClose = {});

    // These show at once, over whatever is on screen.
    /// A message that cannot be cancelled calls `onOk` however it is closed.
    void ShowMessagePopup(Key title, Key message, Key button, Callback onOk = {}, bool canCancel = false,
                          Callback onCancel = {});
    void ShowScrollingMessagePopup(Key title, Key message, Key button, Callback onOk = {}, bool canCancel = false,
                                   Callback onCancel = {});
    void ShowNotEnoughCoinsPopup(Callback onOk, Callback onCancel = {});
    void ShowLivesFullPopup(Key message);
    void ShowCoppaPopup(std::function<void(int age)> onSubmitAge, Callback onCancel = {});
    void ShowQuitPopup(bool doesBackQuit);
    void ShowRoomSettingsPopup();
    void ShowResetSaveGamePopup();
    void ShowHelpLoop();
    /// The bubble points at a world position of the popup's canvas; on an overlay, that is a screen point.
    void ShowTooltipPopup(Key text, Vec2 position);
    /// The caller places its `popup`.
    Ref<TooltipPopup> ShowInfiniteLiveTooltip();
    /// A tutorial's bubble, moved by the offsets from where its template puts it. Not queued: the caller destroys it.
    Ref<SceneObject> ShowTutorialMessagePopup(const std::string& text, float offsetX, float offsetY, Callback onClick);

    // Switched off: these show nothing, and never call back.
    void ShowBuyHardCurrencyPopup(Location /*location*/, const Callback& /*onBuyHardCurrency*/ = {}) {}
    void ShowRateUsPopup() {}
    void ShowSaveMismatchPopup(const Json& /*response*/, const Callback& /*onOverwriteSave*/,
                               const Callback& /*onOverwriteBackend*/) {}
    void ShowMailMessagePopup(int /*mailType*/, const std::string& /*messagePayload*/, int /*softCurrency*/,
                              int /*hardCurrency*/, const Callback& /*onOk*/) {}
    void ShowCustomOfferPopup(const Callback& /*onDismiss*/) {}

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<Component> CreateWith(const PopupRecipe& recipe, SceneObject::Predicate isPopup) const;
    void ClearQueue() {
        queuedPopup.clear();
        headOnScreen = false;
    }

    /// Without one, popups are overlays.
    Ref<Camera> uiCamera;
    /// The first is the one on screen.
    std::deque<PopupAction> queuedPopup;
    bool headOnScreen = false;
};
