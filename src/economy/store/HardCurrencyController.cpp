/*
 * Forwards the button's click method to the popup manager's request for the crystal shop, naming
 * the room as the place it came from.
 */
#include "economy/store/HardCurrencyController.h"

#include "engine/Engine.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(HardCurrencyController, Component);

void HardCurrencyController::Describe(TypeBuilder<HardCurrencyController>& type) {
    type.Method("OpenPopup", &HardCurrencyController::OpenPopup);
}

void HardCurrencyController::OpenPopup() {
    QuillaryPopupManager::Instance()->ShowBuyHardCurrencyPopup(AnalyticModuleBase::Location::Room);
}
