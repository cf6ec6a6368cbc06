#pragma once

#include "ui/blocks/PlayableBlock.h"

/// What the block tests hear, in order: the plays of `TimedBlock`s as "play <name>", and each message that reaches a
/// `BlockWitness` as "<method> <argument>".
std::vector<std::string>& BlockJournal();
std::vector<std::string> TakeBlockJournal();

/// A leaf that plays for `seconds`.
class TimedBlock : public PlayableBlock {
public:
    static void Describe(TypeBuilder<TimedBlock>& type);

    void PlaySelf() override;
    void StopSelf() override { endsAt = 0; }
    void PauseSelf() override {}
    bool IsPlayingSelf() const override;
    bool IsPausedSelf() const override { return false; }

    float seconds = 0.5f;

private:
    double endsAt = 0;
};

/// Writes the messages that it is sent in the journal, among them those that the media receivers take.
class BlockWitness : public Component {
public:
    static void Describe(TypeBuilder<BlockWitness>& type);

private:
    template <const char* name>
    void Hear(const std::string& argument);
};

/// Adds the two scenes of the block fixtures, their stage, clips and sounds to the running world's assets.
void AddBlockFixtures();
