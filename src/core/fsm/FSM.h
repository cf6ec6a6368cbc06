#pragma once

#include "engine/Engine.h"

/// Holds one current state and passes it the frames and physics steps. The states belong to whoever made them.
class FSM : public Component {
public:
    class StateBase : public Tracked {
    public:
        virtual void Execute() {}
        virtual void FixedExecute() {}
        virtual void Exit() {}

        /// The machine that last entered this state.
        Ref<FSM> fsm;
    };

    class State : public StateBase {
    public:
        virtual void Enter() {}
    };

    template <class T>
    class State1Param : public StateBase {
    public:
        virtual void Enter(T p) = 0;
    };

    template <class T0, class T1>
    class State2Params : public StateBase {
    public:
        virtual void Enter(T0 p0, T1 p1) = 0;
    };

    static void Describe(TypeBuilder<FSM>& type);

    /// Exits the current state, even when it is the new one, and enters the new one if there is one.
    void ChangeState(const Ref<State>& newState);

    template <class T>
    void ChangeState(State1Param<T>& newState, std::type_identity_t<T> param) {
        SwitchTo(newState);
        newState.Enter(param);
    }

    template <class T0, class T1>
    void ChangeState(State2Params<T0, T1>& newState, std::type_identity_t<T0> param0, std::type_identity_t<T1> param1) {
        SwitchTo(newState);
        newState.Enter(param0, param1);
    }

    const Ref<StateBase>& GetCurrentState() const { return currentState; }
    /// The class name of the last state entered.
    const std::string& StateStr() const { return stateStr; }

    void OnFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override;

private:
    void SwitchTo(Ref<StateBase> newState);

    Ref<StateBase> currentState;
    std::string stateStr;
};
