#pragma once

#include "engine/widgets/Layout.h"
#include "ui/flow/FlowButtonManager.h"

/// Marks a place in the castle's menu where side buttons gather.
class AnchorButton : public Component {
public:
    static void Describe(TypeBuilder<AnchorButton>& type);

    FlowButtonManager::ButtonAnchors anchorType{};
    Ref<Layout> layoutGroup;
};
