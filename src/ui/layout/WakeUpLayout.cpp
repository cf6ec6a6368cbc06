/*
 * Switches the row's spacing to 1 and back to 0 on wake, on start and in the first 30 frames.
 */
#include "ui/layout/WakeUpLayout.h"

#include "engine/Engine.h"
#include "engine/widgets/Layout.h"

REGISTER_TYPE(WakeUpLayout, Component);

void WakeUpLayout::WakeUp() {
    const Ref<RowLayout> row = GetComponent<RowLayout>();
    row->SetSpacing(Vec2(1));
    row->SetSpacing(Vec2(0));
}

void WakeUpLayout::OnFrame() {
    if (index >= framesToRepeat) return;
    ++index;
    WakeUp();
}
