#pragma once

#include "board/effects/TilesTriggerListener.h"
#include "board/tiles/DestroyEffect.h"

/// The line that a line destroyer sends out: a trigger volume, the child "FreezeTrigger", that grows along its x axis.
class WinterchillEffect : public DestroyEffect {
public:
    static void Describe(TypeBuilder<WinterchillEffect>& type);

    TilesTriggerListener& TriggerListener() const { return *triggerListener; }
    /// Its particles live for `percent` of their time, and it finishes after `durationPercent` of their duration.
    void Launch(float percent, float durationPercent);
    /// A line that has finished goes on reporting what falls into it until this is called.
    void DisableTrigger();

    /// The tile that fired it.
    Ref<NormalTile> owner;
    /// The firing tile stays, unseen, until its lines are done.
    bool waitBetweenTiles = false;

private:
    void OnWake() override;
    void SetLength(float length);
    Routine ScaleFreezeTrigger();
    Routine StopParticles(float delay);

    /// The volume's width in tiles, less 0.75.
    float numTileLayersAffected = 1;
    /// Units per second.
    float scaleSpeed = 60;
    Ref<TilesTriggerListener> triggerListener;
    bool stopTriggerScale = false;
};
