#pragma once

#include "engine/widgets/Label.h"

class Animator;
class LoseMoves;

/// Shows the moves left, and warns when they run low; on a timer level it shows the seconds.
class GameMovesLabel : public Component {
public:
    static void Describe(TypeBuilder<GameMovesLabel>& type);

    /// Shows any number, and leaves the warning as it is.
    void UpdateText(int value) const;
    void UpdateWarning() const;

private:
    void OnStart() override;
    void OnMovesChanged() const;
    void ShowLimit() const;

    Ref<Animator> animator;
    /// Names what is counted.
    Ref<Label> caption;

    Ref<Label> label;
    Ref<LoseMoves> loseMoves;
};
