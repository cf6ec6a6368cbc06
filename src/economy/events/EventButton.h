#pragma once

#include "ui/flow/FlowButton.h"

/// The side button of a running event instance; its id is the instance's.
class EventButton : public FlowButton {
public:
    static void Describe(TypeBuilder<EventButton>& type);

    /// Made beside the Play button; null outside a room.
    static Ref<EventButton> CreateButton(const std::string& id);

    /// While the instance has a state.
    bool IsActivated() const override;
    /// The key popup of a key collection, whose OK starts the level; any other event starts it at once.
    void OnClick();
};
