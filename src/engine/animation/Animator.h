#pragma once

#include <cstdint>
#include <map>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipRunner.h"

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          ///< Seconds.
    float normalizedTime = 0;  ///< Goes on past 1, also when the clip does not repeat.
};

/// Moves through a graph of states as its parameters say, and plays each state's clip on its object's tree.
///
/// It takes at most one transition a frame. A parameter that the graph never asks about does nothing. Deactivating
/// the object puts it back at the start with no parameter set; disabling the component only pauses it.
class Animator : public Animated {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Jumps into a state, even the current one. One that the graph lacks is logged as an error.
    void Play(std::string_view stateName, float normalizedTime = 0);
    bool HasState(std::string_view stateName) const { return graph && graph->FindState(stateName); }

    /// During a fade, the state that is being left.
    AnimatorStateInfo CurrentState() const {
        CatchUp();
        return InfoOf(IsInTransition() ? leaving : active);
    }
    /// The current state's name alone, for the hooks that ask it in every frame.
    const std::string& CurrentStateName() const;
    bool IsInTransition() const { return runner.IsFading(); }
    /// The state that a fade leads to; nameless when there is none.
    AnimatorStateInfo NextState() const {
        CatchUp();
        return IsInTransition() ? InfoOf(active) : AnimatorStateInfo{};
    }
    std::vector<AssetRef<Clip>> Clips() const;

    /// A state's own speed, for this animator alone; the graph's until it is set. A state that the graph lacks is
    /// logged as an error, and so is a speed that is not above 0.
    void SetStateSpeed(std::string_view stateName, float value);
    float StateSpeed(std::string_view stateName) const;

    void OnDisable() override;
    void Animate(float seconds) override;

protected:
    void PassTime(std::span<const float> frameSeconds) const override;

    float speed = 1;

private:
    struct Cursor {
        int state = 0;
        float time = 0;  ///< Seconds of the clip.
    };

    void FireTrigger(const std::string& name) { SetTrigger(name); }
    AnimatorStateInfo InfoOf(const Cursor& cursor) const;
    float SpeedOf(int state) const { return stateSpeeds.empty() ? graph->states[state].speed : SetSpeedOf(state); }
    float SetSpeedOf(int state) const;
    /// Nothing has changed since the ways out of the state were last found shut.
    bool AreTransitionsClosed() const {
        return closed.graph == graph.get() && closed.state == active.state && closed.valueChanges == valueChanges;
    }
    float NormalizedTime(const Cursor& cursor) const;
    bool CanTake(const AnimatorGraph::Transition& transition) const;
    void TakeTransition();
    int ValueAt(int index) const { return index < static_cast<int>(values.size()) ? values[index] : 0; }
    void Enter(int state, float fadeSeconds);

    AssetRef<AnimatorGraph> graph;
    /// Those that the graph asks about by their index in it, so that a frame's transitions look up no names.
    std::vector<int> values;
    /// Counts the changes to `values`. While neither they nor the state have changed, and no way out of the state
    /// waits for a time, the transitions are as closed as when they were last tried.
    std::uint64_t valueChanges = 0;
    struct {
        const AnimatorGraph* graph = nullptr;
        int state = -1;
        std::uint64_t valueChanges = 0;
    } closed;
    /// The others, which only `GetInteger` reads.
    std::map<std::string, int, std::less<>> otherParameters;
    /// By state index; those not set here play at the graph's speed.
    std::map<int, float> stateSpeeds;
    // Their clocks go on while the animator rests, and are brought up to date when read.
    mutable Cursor active;
    mutable Cursor leaving;
    bool hasEntered = false;
    bool isAtStart = false;
    bool isPosed = false;  ///< The clip is over and its last pose written, so code may move the objects again.
    ClipRunner runner;
};
