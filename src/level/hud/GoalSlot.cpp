/*
 * Fills one slot of the objectives display with a goal's picture and caption, and swaps the
 * caption for a checkmark when the goal is met.
 */
#include "level/hud/GoalSlot.h"

#include "engine/Engine.h"
#include "level/CurrentLevel.h"

REGISTER_TYPE(GoalSlot, Component);

void GoalSlot::Describe(TypeBuilder<GoalSlot>& type) {
    type.Field("image", &GoalSlot::image);
    type.Field("text", &GoalSlot::text);
    type.Field("checkmark", &GoalSlot::checkmark);
}

void GoalSlot::Show(int index, std::string_view caption) {
    // A goal without a picture keeps the template's.
    if (const AssetRef<Sprite> thumbnail = CurrentLevel::Goals().GetThumbnail(index)) image->SetSprite(thumbnail);
    text->SetText(caption);
    Object().SetActive(true);
}

void GoalSlot::SetChecked(bool isChecked) const {
    // Without a checkmark the caption stays, as hiding it would leave no text.
    if (!checkmark) return;
    checkmark->SetActive(isChecked);
    text->Object().SetActive(!isChecked);
}
