#pragma once

#include "engine/widgets/Image.h"

/// The row of little doors that shows which one is in focus.
class DoorUICarousel : public Component {
public:
    static void Describe(TypeBuilder<DoorUICarousel>& type);

    /// Hides the icons beyond that many.
    void SetDoorCount(int count);
    void SetFocusedDoor(int index);

private:
    std::vector<Ref<Image>> doorImages;
    Color focusedColor;
    Color unfocusedColor;
};
