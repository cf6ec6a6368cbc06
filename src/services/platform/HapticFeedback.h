#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Marks the game's tactile moments. Vibration is switched off, so nothing comes of them.
class HapticFeedback : public SingletonBehaviour<HapticFeedback> {
public:
    enum class FeedbackType { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Error, Count };

    void Trigger(FeedbackType /*type*/) {}
};
