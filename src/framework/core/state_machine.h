#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/names.h"

template <class T>
class StateMachine;

/// One state of a `StateMachine` whose owner is a `T`. It keeps its fields between visits.
template <class T>
class BaseState {
public:
    virtual ~BaseState() = default;

    /// Once, right after the machine has made it.
    virtual void OnCreated() {}
    virtual void Enter() {}
    /// The decision step, where a state usually asks for another.
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    /// Called by the owner, never by the machine.
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

protected:
    T& Owner() const { return stateMachine->Owner(); }

    StateMachine<T>* stateMachine = nullptr;

private:
    friend class StateMachine<T>;
};

/// Makes one instance of each state class on first request. Until the first change, a bare state is current.
template <class T>
class StateMachine {
public:
    /// `logicInterval` frame steps pass between two logic steps.
    StateMachine(T& machineOwner, int logicInterval) : owner(&machineOwner), handleLogicInterval(logicInterval) {}
    StateMachine(const StateMachine&) = delete;

    T& Owner() const { return *owner; }
    BaseState<T>& CurrentState() const { return *currentState; }
    BaseState<T>& PrevState() const { return *prevState; }
    void SetOwner(T& value) { owner = &value; }
    void SetCurrentState(BaseState<T>& state) { currentState = &state; }
    void SetPrevState(BaseState<T>& state) { prevState = &state; }

    template <class S>
    S& GetState() {
        std::unique_ptr<BaseState<T>>& state = states[NameOf<S>()];
        if (!state) {
            state = std::make_unique<S>();
            state->stateMachine = this;
            state->OnCreated();
        }
        return static_cast<S&>(*state);
    }

    /// A change to the current state leaves it and enters it again.
    template <class S>
    void ChangeState() {
        CurrentStateName = NameOf<S>();
        currentState->Exit();
        BaseState<T>& next = GetState<S>();
        prevState = std::exchange(currentState, &next);
        next.Enter();
    }

    void BackToPrevState() {
        currentState->Exit();
        prevState->Enter();
        currentState = prevState;
    }

    void FrameUpdate() {
        currentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            ++frameCount;
        } else {
            currentState->HandleLogic();
            frameCount = 0;
        }
    }

    /// The full name of the class last asked for, for display.
    std::string CurrentStateName;

private:
    template <class S>
    static const std::string& NameOf() {
        static const std::string name = FullTypeName(typeid(S));
        return name;
    }

    T* owner;
    std::map<std::string, std::unique_ptr<BaseState<T>>> states;
    BaseState<T> placeholders[2];
    BaseState<T>* prevState = &placeholders[0];
    BaseState<T>* currentState = &placeholders[1];
    int handleLogicInterval;
    int frameCount = 0;
};
