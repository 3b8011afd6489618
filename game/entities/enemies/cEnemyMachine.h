#pragma once
// cEnemyMachine: an enemy kind's state machine whose states are named by the
// kind's own enumeration, so that the kind builds its table of states and
// triggers by name and tests ask which state it is in. The enumeration E
// starts with None (no machine, or no current state) and ends with Count;
// every value between is one state. The kind builds the machine in its
// set-up and stops it before its teardown, when the current state's exit
// still finds the body and the model.
//
// Enemies are pooled and a kind's table is the same in every life of an
// object, so the table is built once: a stopped machine keeps it, and the
// next build finds it standing, the Add and When calls of the kind's build
// changing nothing. Setting up a pooled enemy again costs no allocation.

#include <array>
#include <cstddef>
#include <memory>  // std::unique_ptr owns the machine

#include "engine/entity/cStateMachine.h"
#include "engine/entity/cStateTemplate.h"

namespace Game {

template <typename T, typename E>
class cEnemyMachine {
public:
    using Action = typename Engine::cStateTemplate<T>::Action;
    using UpdateAction = typename Engine::cStateTemplate<T>::UpdateAction;
    using Condition = typename Engine::cStateTemplate<T>::Condition;

    // A fresh machine of owner without states, or the one owner built before with its table.
    void Build(T* owner) {
        kept = machine && machine->GetOwner() == owner;
        if (kept) return;
        machine = std::make_unique<Engine::cStateMachine<T>>(owner);
        states.fill(nullptr);
    }
    // The state which with its callbacks; a null callback does nothing.
    void Add(E which, Action enter, UpdateAction update, Action exit) {
        if (kept) return;
        states[Index(which)] = machine->AddState(nullptr, enter, update, exit, nullptr);
    }
    // A trigger from state from to state to, tested after those added before it.
    void When(E from, Condition condition, E to) {
        if (kept) return;
        states[Index(from)]->AddTrigger(condition, states[Index(to)]);
    }
    // Enters which as the machine's first state.
    void Start(E which) {
        if (machine) machine->Start(states[Index(which)]);
    }
    // One step of the current state and at most one transition.
    void Update(float dt) {
        if (machine) machine->Update(dt);
    }
    // Exits the current state; the table stays for the owner's next build.
    void Stop() {
        if (machine) machine->Stop();
    }

    E Current() const {
        const Engine::iState* current = machine ? machine->GetCurrent() : nullptr;
        if (current == nullptr) return E::None;
        for (std::size_t i = 1; i < kCount; ++i) {
            if (states[i] == current) return static_cast<E>(i);
        }
        return E::None;
    }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(E::Count);
    static constexpr std::size_t Index(E which) { return static_cast<std::size_t>(which); }

    std::unique_ptr<Engine::cStateMachine<T>> machine;
    std::array<Engine::cStateTemplate<T>*, kCount> states{};
    // The last build found the table standing.
    bool kept = false;
};

}  // namespace Game
