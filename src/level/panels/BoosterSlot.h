#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/Boosters.h"

/// One booster on the objective panel: locked, for sale, or owned and ready to be taken into the level.
class BoosterSlot : public Component {
public:
    static void Describe(TypeBuilder<BoosterSlot>& type);

    void Refresh() const;

private:
    void OnPressed();
    void OnLockPressed();
    int& NumSelected() const;

    Boosters::Kind kind = Boosters::Kind::ColorBomb;
    Ref<Button> button;
    /// The booster's picture, with the previews of its colours.
    Ref<SceneObject> image;
    Ref<Widget> lockImage;
    /// Its parent is the badge.
    Ref<Label> num;
    Ref<SceneObject> buyMore;
    Ref<SceneObject> selected;
};
