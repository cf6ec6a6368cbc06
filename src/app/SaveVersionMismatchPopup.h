#pragma once

#include "engine/widgets/Label.h"
#include "localisation/labels/LocalizationGlyphane.h"

/// Asks whether to keep the save on the device or the one on a server. With no server, the game never opens it.
class SaveVersionMismatchPopup : public Component {
public:
    static void Describe(TypeBuilder<SaveVersionMismatchPopup>& type);

    void OnKeepLocalDatas() { Choose(onOverwriteBackend); }
    void OnKeepServerDatas() { Choose(onOverwriteSave); }
    void Close() { Object().Destroy(); }

    Callback onOverwriteSave;
    Callback onOverwriteBackend;

private:
    /// The widgets that sum up one of the two saves.
    struct Summary {
        static void Describe(TypeBuilder<Summary>& type);

        Ref<Label> coin;
        Ref<Label> hardCurrency;
        Ref<Label> stars;
        Ref<LocalizationGlyphane> level;
        Ref<SceneObject> recommendedBadge;
        Ref<SceneObject> glow;
    };

    void OnDestroy() override;
    void Choose(const Callback& overwrite);

    Summary local;
    Summary server;
};
