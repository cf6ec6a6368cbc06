#pragma once

#include "engine/world/Component.h"

class Animator;

/// The couple that rolls off to the edge of the board once united.
class TrollsDestroyEffect : public Component {
public:
    enum class PivotSelector { up, right, down, left };

    static void Describe(TypeBuilder<TrollsDestroyEffect>& type);

    void MoveUp() { Roll("up", PivotSelector::up, PivotSelector::down); }
    void MoveDown() { Roll("down", PivotSelector::up, PivotSelector::down); }
    void MoveLeft() { Roll("left", PivotSelector::right, PivotSelector::left); }
    void MoveRight() { Roll("right", PivotSelector::right, PivotSelector::left); }

    std::vector<Ref<Animator>> trollsAnimators;
    /// By `PivotSelector`.
    std::vector<Ref<SceneObject>> pivots;

private:
    void Roll(std::string_view trigger, PivotSelector first, PivotSelector second);
};
