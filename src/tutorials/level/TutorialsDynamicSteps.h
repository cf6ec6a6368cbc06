#pragma once

#include <vector>

#include "tutorials/level/TutorialsSystem.h"

/// Steps that a level's tutorial can be given while it runs; nothing in the game asks for them yet.
class TutorialsDynamicSteps : public Component {
public:
    static Ref<TutorialsDynamicSteps> Instance();

    std::vector<TutorialStep> steps;

private:
    void OnWake() override { instance = this; }

    static inline Ref<TutorialsDynamicSteps> instance;
};
