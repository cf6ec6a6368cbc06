/*
 * Replaces one state by the next and forwards frames, physics steps and destruction to the current
 * one. SwitchTo does what all kinds of state share; each ChangeState then enters with its own
 * parameters.
 */
#include "core/fsm/FSM.h"

REGISTER_TYPE(FSM, Component);

void FSM::Describe(TypeBuilder<FSM>& type) { type.Field("stateStr", &FSM::stateStr); }

void FSM::ChangeState(const Ref<State>& newState) {
    SwitchTo(newState);
    if (newState) {
        newState->Enter();
    }
}

void FSM::SwitchTo(Ref<StateBase> newState) {
    if (currentState) {
        currentState->Exit();
    }
    currentState = std::move(newState);
    if (StateBase* state = currentState.Get()) {
        // Set before Enter runs, so a state can reach its machine there.
        state->fsm = this;
        stateStr = NameOfType(typeid(*state));
    }
}

void FSM::OnFrame() {
    if (currentState) {
        currentState->Execute();
    }
}

void FSM::OnFixedStep() {
    if (currentState) {
        currentState->FixedExecute();
    }
}

void FSM::OnDestroy() {
    if (currentState) {
        currentState->Exit();
    }
}
