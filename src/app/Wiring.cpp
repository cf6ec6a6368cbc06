#include "app/Wiring.h"

#include "data/AssetBundleTriggersManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "save/SaveMigrationManager.h"
#include "scenes/GameContext.h"
#include "ui/popups/QuillaryPopupManager.h"

REGISTER_TYPE(Wiring, Component);

void Wiring::OnWake() {
    ConnectTableReaders();
    ConnectSceneLoading();
}

// The order matters: a later reader may use what an earlier one has rebuilt.
void Wiring::ConnectTableReaders() {
    Event<>& parsed = ConfigManager::OnTablesParsed;
    parsed.Subscribe(this, [] { AssetBundleTriggersManager::Instance()->Initialize(); });
    parsed.Subscribe(this, [] { SaveMigrationManager::UpdateValues(); });
}

void Wiring::ConnectSceneLoading() {
    GameContext::OnFellBack.Subscribe(this, [] {
        QuillaryPopupManager::Instance()->ShowDeferredDownloadPopup("MENU_ASSETBUNDLE_TITLE", "MENU_ASSETBUNDLE_DESC",
                                                                    "MENU_ASSETBUNDLE_BUTTON");
    });
}
