#pragma once

#include "engine/input/Recognizer.h"

/// Reports fingers that lift where they came down.
class TapRecognizer : public Recognizer {
protected:
    GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) override;
};

/// Reports fingers once they have strayed from where they came down, then each move, then their lifting.
class DragRecognizer : public Recognizer {
protected:
    GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) override;
};

/// Reports fingers that have been held still for a while.
class LongPressRecognizer : public Recognizer {
public:
    static void Describe(TypeBuilder<LongPressRecognizer>& type);

    float duration = 0.5f;

protected:
    GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) override;
};

/// Reports each change of the gap between two fingers, then their lifting with a `delta` of 0.
class PinchRecognizer : public Recognizer {
public:
    PinchRecognizer();

protected:
    void OnBegin(Gesture& gesture, std::span<const Touch> touches) override;
    GestureRecognitionState OnRecognize(Gesture& gesture, std::span<const Touch> touches) override;

private:
    float gap = 0;
};
