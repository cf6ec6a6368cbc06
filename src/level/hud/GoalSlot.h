#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// The picture of one goal with a text beside it, on the HUD or on a panel.
class GoalSlot : public Component {
public:
    static void Describe(TypeBuilder<GoalSlot>& type);

    /// Shows the slot, with the picture of the level's goal of that index.
    void Show(int index, std::string_view caption);
    /// Puts the check mark, if it has one, in place of the text.
    void SetChecked(bool isChecked) const;

    Ref<Image> image;
    Ref<Label> text;

private:
    Ref<SceneObject> checkmark;
};
