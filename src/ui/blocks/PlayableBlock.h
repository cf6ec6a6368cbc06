#pragma once

#include "ui/blocks/Block.h"

/// A block that plays: a leaf plays itself, a parent plays the children that it picks, and each tells when it has
/// finished.
class PlayableBlock : public Block {
public:
    using PlayingFinishedEventHandler = Event<PlayableBlock&>;

    virtual void Play();
    virtual void Stop();
    virtual bool IsPlaying() const;
    virtual void Pause();
    virtual bool IsPaused() const;
    virtual void PlaySelf() = 0;
    virtual void StopSelf() = 0;
    virtual void PauseSelf() = 0;
    virtual bool IsPlayingSelf() const = 0;
    virtual bool IsPausedSelf() const = 0;
    virtual bool IsLoopedSelf() const { return false; }

    /// Plays the next choice, and answers whether more children are to follow it.
    bool PlayNextChild();
    /// Whether what plays repeats until it is stopped.
    bool IsLooped() const;
    void OnChildPlayingFinished(PlayableBlock& block);
    /// Raises the finish once the leaf neither plays nor is paused, a frame after it began at the earliest.
    Routine CheckPlaying();

    PlayingFinishedEventHandler OnPlayingFinished;

protected:
    /// One watch at a time, so that playing again does not finish twice.
    void StartCheckPlaying();
    /// Hears of the finish of the child that was chosen, once.
    void ListenToChild();
    std::vector<Ref<PlayableBlock>> PlayableChildren() const;

    Ref<PlayableBlock> playingChild;
    bool continueParse = false;

private:
    RoutineHandle checkPlaying;
};
