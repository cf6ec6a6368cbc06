/*
 * Lets queued popups through one at a time and builds popups from bundle templates.
 * CheckQueuePopup returns true while a popup has to wait; its stored action is invoked later, by
 * ShowNextPopup when it reaches the front or by OnFrame after a tutorial. Both paths depend on
 * headOnScreen, which tells whether the front entry has been let through.
 */
#include "ui/popups/QuillaryPopupManager.h"

#include "content/QuillaryAssetBundleManager.h"
#include "core/events/ActionExtensions.h"
#include "engine/widgets/Canvas.h"
#include "scenes/GameContext.h"
#include "services/analytics/AnalyticManager.h"
#include "ui/TutorialHooks.h"

REGISTER_TYPE(QuillaryPopupManager, Component);

void QuillaryPopupManager::Describe(TypeBuilder<QuillaryPopupManager>& type) {
    type.Field("uiCamera", &QuillaryPopupManager::uiCamera);
}

bool QuillaryPopupManager::CheckQueuePopup(Callback action, PopupAction::Type type) {
    // Compares with the front alone, so a repeat of that type is not added, while a type waiting
    // further back can be queued again.
    if (queuedPopup.empty() || queuedPopup.front().type != type) queuedPopup.push_back({std::move(action), type});
    if (queuedPopup.front().type != type) return true;
    // A tutorial holds back a front entry that has not yet been let through, but not one that has.
    if (!headOnScreen && TutorialHooks::Current().IsInTutorial()) return true;
    headOnScreen = true;
    return false;
}

void QuillaryPopupManager::ShowNextPopup() {
    if (queuedPopup.empty()) return;
    queuedPopup.pop_front();
    // Reset before the next action runs, so that the new front entry is judged afresh.
    headOnScreen = false;
    if (!queuedPopup.empty()) ActionExtensions::SafeInvoke(queuedPopup.front().action);
}

// The first of the queue that waited for a lesson comes once the lesson is over.
void QuillaryPopupManager::OnFrame() {
    if (queuedPopup.empty() || headOnScreen || TutorialHooks::Current().IsInTutorial()) return;
    ActionExtensions::SafeInvoke(queuedPopup.front().action);
}

void QuillaryPopupManager::SetUICamera(const SceneObject& popup) const {
    if (const Ref<Canvas> canvas = popup.GetComponentInChildren<Canvas>()) canvas->SetCamera(uiCamera);
}

void QuillaryPopupManager::OnStart() {
    GameContext::Instance()->SceneLoadingEvent.Subscribe(this, &QuillaryPopupManager::ClearQueue);
}

Ref<Component> QuillaryPopupManager::CreateWith(const PopupRecipe& recipe, SceneObject::Predicate isPopup) const {
    if (recipe.pageView) AnalyticManager::Instance()->LogPageView(*recipe.pageView);
    const auto original = QuillaryAssetBundleManager::Instance()->GetAsset<SceneObject>(recipe.templateName);
    // Checked on the template before it is instantiated, so a failure leaves no stray object in
    // the scene.
    if (!original || !original->FindBelow(isPopup, Search::IncludeInactive)) {
        Log::Error("[QuillaryPopupManager] No loaded bundle holds the popup {}", recipe.templateName);
        return nullptr;
    }
    const Ref<SceneObject> popup = Instantiate(original);
    if (recipe.onPopupCamera) SetUICamera(*popup);
    return popup->FindBelow(isPopup, Search::IncludeInactive);
}
