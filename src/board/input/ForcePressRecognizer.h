#pragma once

#include "engine/input/Recognizer.h"

/// Reports fingers in every frame that they are held still, and once more when they lift or stray.
class ForcePressRecognizer : public Recognizer {
public:
    static void Describe(TypeBuilder<ForcePressRecognizer>& type);

private:
    GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) override;

    /// In pixels.
    float moveTolerance = 29;
};
