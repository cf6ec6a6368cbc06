#pragma once

#include "engine/world/Component.h"

/// A first try at a scene of its own for the events, which nothing leads to.
class EventButtonClick_wip : public Component {
public:
    static void Describe(TypeBuilder<EventButtonClick_wip>& type);

    void OnClick();
};
