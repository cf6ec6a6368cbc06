#pragma once

#include "core/visual/motion/SeekBehaviour.h"

/// A popped balloon: it shrinks as it wanders above the board for a moment, then heads off the top of the screen.
class BalloonDeflateEffect : public SeekBehaviour {
public:
    static void Describe(TypeBuilder<BalloonDeflateEffect>& type);

    /// Once, a little after it appears.
    static inline Event<BalloonDeflateEffect&> OnBalloonDeflate;

    void OnStart() override;
    void ChangeTarget() override;
    /// It sets out along its own up axis.
    Vec3 GetForwardDirection() const override { return Object().Up(); }
    void OnFrame() override;

    bool IsExitingBoard() const { return isExitingBoard; }

private:
    bool ShouldExitBoard() const;
    bool ShouldPlaySound() const;
    void ChangeTimeChangeTarget();
    void RaiseOnBalloonDeflate() { OnBalloonDeflate.Raise(*this); }

    float deflationDuration = 0.8f;
    float deflationSoundDelay = 0.3f;
    float minTimeChangeTarget = 0.2f;
    float maxTimeChangeTarget = 0.4f;
    float minScaleFactor = 0.15f;
    float scaleSpeed = 0.3f;

    Vec3 minScale{1};
    double deflationStartTime = 0;
    bool hasPlayedSound = false;
    double timeChangeTarget = 0;
    float targetTopMargin = 0;
    float targetRightMargin = 0;
    float targetBottomMargin = 0;
    float targetLeftMargin = 0;
    bool isExitingBoard = false;
};
