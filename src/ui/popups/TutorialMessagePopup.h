#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Label.h"

/// The speech bubble of a tutorial's step. Not a popup of the queue: the step that shows it takes it away.
class TutorialMessagePopup : public Component {
public:
    static void Describe(TypeBuilder<TutorialMessagePopup>& type);

    /// Calls `onClick` once.
    void OnClicked();

    Ref<Label> contentText;
    /// The part of the bubble that moves to where the step wants it.
    Ref<SceneObject> popup;
    Callback onClick;

private:
    void OnStart() override;
    void OnDestroy() override;
};
