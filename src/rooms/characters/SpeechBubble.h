#pragma once

#include "engine/world/Component.h"

/// Shows what a character says.
class SpeechBubble : public Component {
public:
    static void Describe(TypeBuilder<SpeechBubble>& type);

    void OnSpeechClicked();
};
