#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <utility>

namespace kivrel {

// The undo history of a document: every committed state in order, the
// present one among them. A commit after an undo drops the states that could
// have been redone, as editors do; beyond `steps` undoable states the oldest
// goes. A commit that equals the present state is no step at all.
template <class State>
class History {
public:
    static constexpr std::size_t kSteps = 100;

    explicit History(State initial, std::size_t steps = kSteps) : steps_(steps) {
        if (steps_ == 0)
            throw std::invalid_argument("a history needs room for one step");
        states_.push_back(std::move(initial));
    }

    // The state after a change; false, and nothing kept, when it is the present one.
    bool Commit(State state) {
        if (state == states_[present_])
            return false;
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(present_) + 1, states_.end());
        states_.push_back(std::move(state));
        if (states_.size() > steps_ + 1)
            states_.pop_front();
        present_ = states_.size() - 1;
        return true;
    }

    // Forgets every step: `state` is the present and only one.
    void Reset(State state) {
        states_.clear();
        states_.push_back(std::move(state));
        present_ = 0;
    }

    bool CanUndo() const { return present_ > 0; }
    bool CanRedo() const { return present_ + 1 < states_.size(); }
    std::size_t UndoSteps() const { return present_; }
    std::size_t RedoSteps() const { return states_.size() - 1 - present_; }

    // The state before the present one, now the present; throws without one.
    const State& Undo() {
        if (!CanUndo())
            throw std::logic_error("nothing to undo");
        return states_[--present_];
    }
    // The state undone last, the present again; throws without one.
    const State& Redo() {
        if (!CanRedo())
            throw std::logic_error("nothing to redo");
        return states_[++present_];
    }

    const State& Present() const { return states_[present_]; }

private:
    std::deque<State> states_;
    std::size_t present_ = 0;
    std::size_t steps_;
};

}  // namespace kivrel
