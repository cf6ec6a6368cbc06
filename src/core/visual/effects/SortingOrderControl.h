#pragma once

#include "engine/world/Component.h"

/// Sets the sorting order of the renderer beside it whenever it is enabled.
class SortingOrderControl : public Component {
public:
    static void Describe(TypeBuilder<SortingOrderControl>& type);

private:
    void OnEnable() override;

    int sortingOrder = 0;
};
